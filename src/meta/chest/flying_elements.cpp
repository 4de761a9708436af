/*
 * Sends chest, star and prize images along an arc to a target object. Every DoFly goes through Fly
 * and returns its routine; chests and stars use their own speed, while a prize is given one by the
 * caller.
 */
#include "meta/chest/flying_elements.h"

#include "foundation/utils.h"
#include "hud/boosters/game_bonus_element.h"

namespace {

constexpr float kSnapDistance = 25;

// Without onProgress the object keeps its size in flight.
Routine Fly(SceneObject& object, float speed, Vec2 from, SceneObject* to,
            std::function<void(float)> onProgress = nullptr) {
  return Utils::FlyAlongArc(&object, {.from = from,
                                      .speed = speed,
                                      .target = to,
                                      .snapDistance = kSnapDistance,
                                      .onProgress = std::move(onProgress)});
}

}  // namespace

Routine FlyingChestElement::DoFly(Vec2 from, SceneObject* to, Vec2 fromScale, Vec2 toScale) {
  // Resizing supplies the progress callback that takes the scale from fromScale to toScale.
  return Fly(Object(), speed, from, to, Utils::Resizing(Object(), fromScale, toScale));
}

Routine FlyingStarElement::DoFly(Vec2 from, SceneObject* to) { return Fly(Object(), speed, from, to); }

void FlyingPrizeElement::UpdateSprite(GameBonus::GameBonusTypes type) {
  image->sprite = GetIconSprite(type);
  // Must follow the new sprite, whose size it takes.
  Object().SetSize(image->sprite.Size());
}

Routine FlyingPrizeElement::DoFly(float speed, Vec2 from, SceneObject* to) {
  return Fly(Object(), speed, from, to);
}

Routine FlyingPrizeElement::DoFly(float speed, Vec2 from, SceneObject* to, Vec2 fromScale, Vec2 toScale) {
  return Fly(Object(), speed, from, to, Utils::Resizing(Object(), fromScale, toScale));
}
