#pragma once

#include <vector>

#include "data/resource.h"
#include "platform/scene/component.h"

class Image;
class Text;

// Flashes the image of its object, which is otherwise transparent.
class RedFade : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(countPing, speedFade); }
  // A flash that is under way starts again from where it is.
  void StartPing();

 private:
  Routine Ping();

  // Rises and falls together.
  int countPing = 4;
  float speedFade = 3;
};

// The counter of one kind of the stock.
class ResourceBlock : public Component {
 public:
  void Describe(Fields& fields) override;
  // Pulses when the count has risen.
  void Show(int count);
  void PlayScale();
  void Ping() { RedImage->StartPing(); }

 private:
  Text* text = nullptr;
  RedFade* RedImage = nullptr;
  int count_ = 0;
};

// The counters of the stock.
class PanelResources : public Component {
 public:
  void Describe(Fields& fields) override {
    FIELDS(foodBlock, woodBlock, stoneBlock, gemBlock, sideGoldBlock);
  }

  void UpdateData(const std::vector<Resource>& resources);
  // Flashes the counters that fall short of the cost.
  void CheckExistResource(const std::vector<Resource>& cost);

  ResourceBlock* FoodBlock() const { return foodBlock; }
  ResourceBlock* WoodBlock() const { return woodBlock; }
  ResourceBlock* StoneBlock() const { return stoneBlock; }
  ResourceBlock* GemBlock() const { return gemBlock; }
  ResourceBlock* GoldBlock() const { return sideGoldBlock; }

 private:
  // Null for workers and heroes.
  ResourceBlock* BlockOf(Resource::Types type) const;

  ResourceBlock* foodBlock = nullptr;
  ResourceBlock* woodBlock = nullptr;
  ResourceBlock* stoneBlock = nullptr;
  ResourceBlock* gemBlock = nullptr;
  ResourceBlock* sideGoldBlock = nullptr;
};

// The counter of the score.
class PanelScore : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateScores(int newScore);

 private:
  Text* scoreText = nullptr;
};
