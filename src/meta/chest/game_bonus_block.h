#pragma once

#include "platform/gfx/sprite.h"
#include "platform/scene/template.h"

class Image;

// The chest on a map. Stars won in levels fly into its five slots, and once they are all lit a tap on it
// starts the chest game.
class GameBonusBlock : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void OnStarAppear(int countNowStars, bool canDecrease);
  void ClearStars() { OnStarAppear(0, true); }
  int CountActiveStars() const;
  Image* GetStar(int i) const { return stars.at(i); }
  // The last slot when all are lit.
  Image* GetFirstUnactiveStar() const;
  void OnClick();

 private:
  void UpdateStarImages(int countNowStars);
  void OfferTakePrizeHint();
  Routine HideTakePrizeHintWithDelay(float delay);
  Routine AnimateFillStars(int alreadyFilledStars, int countNewStars, int levelNumber,
                           float delayBetweenStars);
  Routine FlyAndDestroy(Vec2 from, int slot);
  Routine AnimateChests(float delayBetweenChests);

  SceneObject* openChestObject = nullptr;
  SceneObject* closeChestObject = nullptr;
  Sprite activeStarSprite, unactiveStarSprite;
  std::vector<Image*> stars;
  Template flyingChestElementTemplate;
  Template flyingStarElementTemplate;
  Template starLandedEffect;
  SceneObject* flyingStarsParent = nullptr;
};
