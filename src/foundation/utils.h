#pragma once

#include <functional>
#include <optional>

#include "platform/scene/component.h"

// The way of something that flies along an arc, in world positions.
struct ArcFlight {
  // Where the arc bulges: upwards or downwards whichever way it goes, or to one side of its direction.
  enum class Bulge { Up, Down, Left, Right };

  Vec2 from{0};
  Vec2 to{0};
  // Units of the straight line in a scaled second.
  float speed = 1000;
  Bulge bulge = Bulge::Up;
  // Takes the place of the bulge.
  std::optional<Vec2> control = std::nullopt;
  // Takes the place of `to`, for a target that may move.
  SceneObject* target = nullptr;
  // It snaps to its end from this near.
  float snapDistance = 3;
  // Called at every step with the share of the way made, and with 1 on arrival.
  std::function<void(float)> onProgress = nullptr;
};

namespace Utils {

// The point of a quadratic curve. `t` is not clamped.
Vec2 GetBezier2Point(Vec2 start, Vec2 control, Vec2 end, float t);
inline Vec2 MultiplyVectors(Vec2 a, Vec2 b) { return a * b; }

// Moves the object a step each frame and leaves it exactly at the end. It always ends: once the distance is
// travelled at the latest, and at once when there is no distance or speed, or the object is destroyed.
//
//   co_await Utils::FlyAlongArc(icon, {.from = here, .to = there, .speed = 900});
Routine FlyAlongArc(SceneObject* object, ArcFlight flight);
// An `onProgress` that takes the object from one size to another on the way.
std::function<void(float)> Resizing(SceneObject& object, Vec2 from, Vec2 to);

}  // namespace Utils

// Fades all the interface graphics on and below an object, by scaled time.
namespace AlphaExtensions {
Routine FadeAlpha(SceneObject* root, float targetAlpha, float duration);
// As with the fader, "out" shows the graphics and "in" hides them.
void FadeOut(Component& context, SceneObject& root, float duration);
void FadeIn(Component& context, SceneObject& root, float duration);
}  // namespace AlphaExtensions

// Switches all the sprites on and below an object.
namespace GameObjectExtensions {
void Hide(const SceneObject& object);
void Show(const SceneObject& object);
}  // namespace GameObjectExtensions
