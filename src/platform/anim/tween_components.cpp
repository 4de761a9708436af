/*
 * Plays tweens set up as components. OnAnimate() moves a factor between 0 and 1, and Sample()
 * passes it through the curve to the subclass.
 */
#include "platform/anim/tween_components.h"

#include "platform/ui/canvas.h"

float& AlphaOf(SceneObject& object) {
  if (auto* group = object.Get<CanvasGroup>()) return group->alpha;
  if (auto* picture = object.Get<Renderer>()) return picture->color.a;
  return object.Add<CanvasGroup>().alpha;
}

void TweenComponent::OnAnimate() {
  const float elapsed = realTime ? Time::RealDelta() : Time::Delta();
  waited_ += elapsed;
  if (waited_ >= delay) factor_ += (forward_ ? 1.0f : -1.0f) * (duration > 0 ? elapsed / duration : 1);
  const bool atEnd = forward_ ? factor_ >= 1 : factor_ <= 0;
  // Keeps the excess: 1.25 becomes 0.25, and in reverse -0.25 becomes 0.75.
  if (atEnd && style == Style::Loop) factor_ -= std::floor(factor_);
  if (atEnd && style == Style::PingPong) forward_ = !forward_;
  factor_ = Clamp01(factor_);
  const bool finished = atEnd && style == Style::Once;
  Sample(factor_, finished);
  if (!finished) return;
  // Disabled before the event, so that a handler can start it again.
  SetEnabled(false);
  onFinished();
}

void TweenComponent::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
}

void TweenComponent::ResetToBeginning() {
  waited_ = 0;
  factor_ = forward_ ? 0 : 1;
  Sample(factor_, false);
}

void TweenComponent::Restart() {
  // Must come first, since the reset picks its end by direction.
  PlayForward();
  ResetToBeginning();
}

void TweenColor::Show(Color value) { Object().Require<Renderer>().color = value; }
