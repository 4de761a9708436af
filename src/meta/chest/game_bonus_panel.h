#pragma once

#include <optional>

#include "data/game_bonus.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/component.h"

class FlyingPrizeElement;
class Image;
class Particles;
class Text;
class TweenPosition;

// One of the three chests of the chest game.
class GameBonusPanelChest : public Component {
 public:
  void Describe(Fields& fields) override;

  // Closed, hidden, and back from its slide.
  void Reset();
  void SetPosition(float pos);
  void SetOpenState(bool isOpen);
  void PlayEmptyEffect();
  // An empty sprite hides it.
  void SetActiveFakePrize(const Sprite& prizeSprite);
  void SlideAway();

 private:
  Particles* emptyEffect = nullptr;
  Sprite openChestSprite, closeChestSprite;
  Image* chestImage = nullptr;
  Image* fakePrizeImage = nullptr;
  TweenPosition* slide = nullptr;
};

// The chest game: the player picks one of three chests, and the chest bag says whether it holds a booster.
// Both are drawn, and a won booster put in the inventory, as the chest opens; the pick and the rest are show.
class GameBonusPanel : public Component {
 public:
  using Types = GameBonus::GameBonusTypes;

  // A kind for a chest that was not picked: never the last kind, nor one of the exceptions.
  static Types GetRandomBonus(const std::vector<Types>& exceptions);

  void Describe(Fields& fields) override;
  void OnUpdate() override;

  const std::vector<GameBonusPanelChest*>& Chests() const { return chests; }
  void Reset();
  // Draws what the picked chest will hold.
  void Deal();
  void SetActiveChests(bool value);
  void SetActiveTitle(bool value) { title->SetActive(value); }
  void OnClick(GameBonusPanelChest* chest);

  // Holds the chests that fly in from the map.
  SceneObject* flyingChestParent = nullptr;

 private:
  void PickByIndex(int index) { OnClick(chests.at(index)); }
  Routine WinChest(GameBonusPanelChest* chest);
  Routine EmptyChest(GameBonusPanelChest* chest);
  Routine DropPrize();
  // The first `fakes` of them show a prize that could have been, and the rest are empty.
  void OpenOthers(const GameBonusPanelChest* picked, std::size_t fakes, std::vector<Types> exceptions);
  void SlideChestsAway();

  std::vector<GameBonusPanelChest*> chests;
  bool chestSelected = false;
  SceneObject* prizeEndPoint = nullptr;
  FlyingPrizeElement* flyingPrize = nullptr;
  SceneObject* _finalFlyingPrizePoint = nullptr;
  SceneObject* title = nullptr;
  Text* prizeDescription = nullptr;
  // What the description is written on.
  SceneObject* prizeCard = nullptr;
  // Says that the picked chest held nothing.
  SceneObject* emptyNote = nullptr;
  // For the window's own flourishes.
  Event<> onWin, onPrizeShown;
  float normalChestPosition = 0;
  // None when the picked chest will be empty.
  std::optional<Types> lastPrize;
  // The prize is on show, and a tap anywhere drops it.
  bool readyToSkip = false;
};
