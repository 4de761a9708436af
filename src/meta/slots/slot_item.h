#pragma once

#include "platform/scene/template.h"

class SlotPrize;

// A reel: an endless strip of four symbols that moves downwards. A symbol's y is 0 on the centre line.
class SlotItem : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(winBack, content, itemSize, spacing); }

  void SetUp(const Template& symbol);
  // A symbol that leaves at the bottom comes back at the top as a random one.
  void DoSpinStep(float offset);
  // The highest symbol, which is still out of sight and so may be changed to the outcome.
  SlotPrize* GetEndItem() const;
  void CorrectItemSlots(float offset);
  void SetActiveWinBack(bool value) { winBack->SetActive(value); }
  static bool ItemPassed(const SlotPrize* item);

 private:
  SceneObject* winBack = nullptr;
  SceneObject* content = nullptr;
  float itemSize = 200;
  float spacing = 0;
  float topPoint = 0;
  float bottomPoint = 0;
  std::vector<SlotPrize*> symbols_;
};
