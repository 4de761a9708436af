#pragma once

#include "platform/anim/curve.h"
#include "platform/scene/scene_object.h"

enum class LoopType { Restart, Yoyo };

// A handle of a running change of a value, or of a chain of them. A tween starts from the value it finds
// when its turn comes, and ends with its owner. Dropping the handle leaves it running.
class Tween {
 public:
  static constexpr int kForever = -1;
  // Reads the starting value, and gives what shows the value for a factor from 0 to 1.
  using Starter = std::function<std::function<void(float)>()>;

  Tween() = default;
  Tween(const Owner& owner, float duration, Starter starter);

  // Of the last step of the chain. The default is OutQuad.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween UseRealTime() const;
  Tween OnStep(std::function<void()> call) const;
  Tween OnComplete(std::function<void()> call) const;
  // Makes the steps of `next` part of this chain.
  Tween Then(const Tween& next) const;

  bool IsRunning() const;
  // It stops where it is, and does not complete.
  void Kill() const;

  struct Run;

 private:
  std::shared_ptr<Run> run_;
};

namespace Tweens {

// Any value, through a way to read it and a way to set it.
template <class T, class Get, class Set>
Tween To(const Owner& owner, Get get, Set set, T target, float duration) {
  return {owner, duration,
          [=] { return [set, target, from = T(get())](float t) { set(Lerp(from, target, t)); }; }};
}

Tween Move(SceneObject& object, Vec2 position, float duration);
Tween MoveX(SceneObject& object, float x, float duration);
Tween MoveY(SceneObject& object, float y, float duration);
Tween Resize(SceneObject& object, Vec2 size, float duration);
Tween Scale(SceneObject& object, float scale, float duration);
Tween Fade(SceneObject& object, float alpha, float duration);

// For the engine, once a frame.
void Advance();

}  // namespace Tweens
