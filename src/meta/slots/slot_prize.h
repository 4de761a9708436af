#pragma once

#include "data/slot_prize_type.h"
#include "foundation/utils.h"
#include "platform/gfx/sprite.h"

class Image;
class Particles;
class TweenRotation;

// The picture of one symbol.
struct SlotPrizeTemplate {
  void Describe(Fields& fields) { FIELDS(Type, Sprite); }

  SlotPrizeType Type = SlotPrizeType::Boots;
  ::Sprite Sprite;
};

// One symbol of a reel, or the copy of a winning one that flies to where it is counted.
class SlotPrize : public Component {
 public:
  static constexpr int kTypeCount = 7;
  static SlotPrizeType RandomType();

  void Describe(Fields& fields) override;

  SlotPrizeType Type() const { return type_; }
  void UpdatePrizeType(SlotPrizeType prizeType);
  void StartSwing();
  // It stands upright again.
  void StopSwing();
  void Hide();
  // Shrinks to the target's size on the way, and removes itself once its trail has faded.
  Routine DoFly(SceneObject* to, bool left, bool playEffect);

 private:
  SlotPrizeType type_ = SlotPrizeType::Boots;
  TweenRotation* rotateTween = nullptr;
  Image* iconImage = nullptr;
  // The same picture, as its shadow.
  Image* maskImage = nullptr;
  Particles* effect = nullptr;
  float speed = 1000;
};

// An icon of the slot scene that shows only while it flies.
class SlotTempIcon : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(speed); }

 protected:
  Routine Fly(ArcFlight flight);

 private:
  float speed = 1000;
};

// The star that flies from a tool's full bar to the star it fills.
class SlotTempStar : public SlotTempIcon {
 public:
  Routine DoFly(Vec2 from, Vec2 to) { return Fly({.from = from, .to = to}); }
};

// The gem that brings the income to the counter.
class SlotTempGem : public SlotTempIcon {
 public:
  Routine DoFly(Vec2 from, Vec2 to, Vec2 fromScale, Vec2 toScale);
};
