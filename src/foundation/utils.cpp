/*
 * Moves, resizes, fades and switches scene objects, the gradual changes being routines that take
 * one step a frame. FlyAlongArc turns the distance travelled into a share of the straight line,
 * which places the object on the curve and goes to onProgress, where a function from Resizing can
 * use it. FadeOut and FadeIn both start FadeAlpha on the context component.
 */
#include "foundation/utils.h"

#include "platform/gfx/sprite_renderer.h"
#include "platform/ui/image.h"

namespace {

// Half the distance away from the middle of the straight line.
Vec2 ControlPoint(Vec2 from, Vec2 to, ArcFlight::Bulge bulge) {
  using enum ArcFlight::Bulge;
  const bool leftwards = to.x < from.x;
  // Up is to the left of a flight going right, but to the right of one going left. From (0, 0) to
  // (10, 0) it gives the control point (5, 5), and to (-10, 0) it gives (-5, 5).
  const bool toItsLeft = bulge == Left || (bulge == Up && !leftwards) || (bulge == Down && leftwards);
  const Vec2 half = (to - from) / 2.0f;
  return from + half + Vec2(-half.y, half.x) * (toItsLeft ? 1.0f : -1.0f);
}

void EnableSprites(const SceneObject& object, bool enabled) {
  for (SpriteRenderer* sprite : object.GetAllBelow<SpriteRenderer>()) sprite->SetEnabled(enabled);
}

}  // namespace

Vec2 Utils::GetBezier2Point(Vec2 start, Vec2 control, Vec2 end, float t) {
  const float u = 1 - t;
  return t * t * end + (u * u * start + (t + t) * u * control);
}

Routine Utils::FlyAlongArc(SceneObject* object, ArcFlight flight) {
  // Either object may be destroyed between frames. Without the flyer the loop ends; without the
  // target the flight goes on to its last known place.
  const Weak<SceneObject> flyer(object);
  const Weak<SceneObject> target(flight.target);
  if (target) flight.to = target->WorldPosition();
  // Fixed at the start: a moving target shifts the end of the curve, not its control point.
  const Vec2 control = flight.control.value_or(ControlPoint(flight.from, flight.to, flight.bulge));

  for (float travelled = 0; flyer;) {
    if (target) flight.to = target->WorldPosition();
    travelled += flight.speed * Time::Delta();
    const float distance = glm::distance(flight.from, flight.to);
    // With 90 of 300 units travelled the share is 0.3. No distance or no speed gives 1, which also
    // avoids dividing by zero.
    const float share = flight.speed > 0 && travelled < distance ? travelled / distance : 1;
    const Vec2 point = GetBezier2Point(flight.from, control, flight.to, share);
    const bool arrived = share == 1 || glm::distance(point, flight.to) < flight.snapDistance;
    flyer->SetWorldPosition(arrived ? flight.to : point);
    if (flight.onProgress) flight.onProgress(arrived ? 1 : share);
    if (arrived) break;
    co_await NextFrame();
  }
}

std::function<void(float)> Utils::Resizing(SceneObject& object, Vec2 from, Vec2 to) {
  // Holds a reference, so the object must outlive the function.
  return [&object, from, to](float share) { object.SetSize(Lerp(from, to, share)); };
}

Routine AlphaExtensions::FadeAlpha(SceneObject* root, float targetAlpha, float duration) {
  // Gathered once and kept across frames, so these graphics must outlive the fade.
  std::vector<Graphic*> graphics = root->GetAllBelow<Graphic>();
  std::erase_if(graphics, [](const Graphic* graphic) { return !graphic->Object().IsActive(); });
  if (graphics.empty()) co_return;

  const auto setAlpha = [&graphics](float alpha) {
    for (Graphic* graphic : graphics) graphic->color.a = alpha;
  };
  // The first graphic's alpha is the start for all of them, so differing ones are levelled at the
  // first step.
  const float start = graphics.front()->color.a;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    setAlpha(Lerp(start, targetAlpha, Clamp01(elapsed / duration)));
    co_await NextFrame();
  }
  // With a duration of 0 the loop is skipped and this alone sets the alpha.
  setAlpha(targetAlpha);
}

void AlphaExtensions::FadeOut(Component& context, SceneObject& root, float duration) {
  context.StartRoutine(FadeAlpha(&root, 1, duration));
}

void AlphaExtensions::FadeIn(Component& context, SceneObject& root, float duration) {
  context.StartRoutine(FadeAlpha(&root, 0, duration));
}

void GameObjectExtensions::Hide(const SceneObject& object) { EnableSprites(object, false); }
void GameObjectExtensions::Show(const SceneObject& object) { EnableSprites(object, true); }
