/*
 * Draws a symbol of a given type, swings it, and flies icons along an arc to a target. A flying
 * SlotPrize is used up by DoFly, which destroys it at the end. The star and the gem are reused
 * instead: Fly shows them for the flight and hides them again.
 */
#include "meta/slots/slot_prize.h"

#include "meta/slots/slots_manager.h"
#include "platform/anim/particles.h"
#include "platform/anim/tween_components.h"
#include "platform/ui/image.h"

namespace {

constexpr float kSnapDistance = 50;
constexpr float kTakeOffDelay = 0.05f;
constexpr float kTrailLife = 3;

}  // namespace

SlotPrizeType SlotPrize::RandomType() { return static_cast<SlotPrizeType>(Random::Range(0, kTypeCount)); }

void SlotPrize::Describe(Fields& fields) { FIELDS(rotateTween, iconImage, maskImage, effect, speed); }

void SlotPrize::UpdatePrizeType(SlotPrizeType prizeType) {
  type_ = prizeType;
  // A type without a picture clears both images, so the previous symbol's picture cannot stay
  // behind.
  const SlotPrizeTemplate* picture = SlotsManager::I().GetPrizeTemplate(prizeType);
  iconImage->sprite = maskImage->sprite = picture ? picture->Sprite : Sprite();
}

void SlotPrize::StartSwing() { rotateTween->Restart(); }

void SlotPrize::StopSwing() {
  rotateTween->SetEnabled(false);
  Object().SetRotation(0);
}

void SlotPrize::Hide() {
  iconImage->SetEnabled(false);
  maskImage->SetEnabled(false);
}

Routine SlotPrize::DoFly(SceneObject* to, bool left, bool playEffect) {
  co_await Seconds(kTakeOffDelay);
  if (playEffect) effect->Play();
  // Both end points and both sizes are read here, after the delay, so they are those of the moment
  // of take-off.
  co_await Utils::FlyAlongArc(&Object(),
                              {.from = Object().WorldPosition(),
                               .to = to->WorldPosition(),
                               .speed = speed,
                               .bulge = left ? ArcFlight::Bulge::Right : ArcFlight::Bulge::Left,
                               .snapDistance = kSnapDistance,
                               .onProgress = Utils::Resizing(Object(), Object().Size(), to->RectSize())});
  effect->Stop();
  // Only the images go now; the object lives on for kTrailLife so that the trail can fade.
  Hide();
  Object().DestroyAfter(kTrailLife);
}

Routine SlotTempIcon::Fly(ArcFlight flight) {
  flight.speed = speed;
  flight.snapDistance = kSnapDistance;
  // Moved before it is shown, or it would appear for a moment where the last flight ended.
  Object().SetWorldPosition(flight.from);
  Object().SetActive(true);
  co_await Utils::FlyAlongArc(&Object(), std::move(flight));
  Object().SetActive(false);
}

Routine SlotTempGem::DoFly(Vec2 from, Vec2 to, Vec2 fromScale, Vec2 toScale) {
  return Fly({.from = from, .to = to, .onProgress = Utils::Resizing(Object(), fromScale, toScale)});
}
