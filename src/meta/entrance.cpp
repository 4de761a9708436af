/*
 * Holds the screen black briefly, fades the scene in, and only then starts the tweens.
 */
#include "meta/entrance.h"

#include "platform/anim/tween_components.h"

namespace {
constexpr float kBlackSeconds = 0.1f;
}

// The list is taken by value because the routine still needs it after the caller has returned.
Routine Entrance::Play(Tweeners tweeners, float fadeSpeed) {
  co_await Uncover(fadeSpeed);
  Forward(tweeners);
}

Routine Entrance::Uncover(float fadeSpeed) {
  FadeManager::I().ForceFadeIn();
  co_await Seconds(kBlackSeconds);
  co_await FadeManager::I().FadeOut(fadeSpeed);
}

void Entrance::Forward(const Tweeners& tweeners) {
  for (TweenComponent* tween : tweeners) {
    if (tween) tween->PlayForward();
  }
}

void Entrance::Reverse(const Tweeners& tweeners) {
  for (TweenComponent* tween : tweeners) {
    if (tween) tween->PlayReverse();
  }
}
