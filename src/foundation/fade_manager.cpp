#include "foundation/fade_manager.h"

#include "platform/ui/image.h"

void FadeManager::Describe(Fields& fields) { FIELDS(fadeImage); }

// A fade runs in its caller's routine, which may outlive the scene and the fader with it.
Routine FadeManager::FadeIn(float speed) {
  const Weak<FadeManager> self(this);
  for (float alpha = 0; self && alpha < 1;) {
    alpha += speed * Time::RealDelta();
    Cover(alpha);
    co_await NextFrame();
  }
}

Routine FadeManager::FadeOut(float speed) {
  const Weak<FadeManager> self(this);
  for (float alpha = 1; self && alpha > 0;) {
    alpha -= speed * Time::RealDelta();
    Cover(alpha);
    co_await NextFrame();
  }
  if (self) Uncover();
}

void FadeManager::Cover(float alpha) {
  if (!fadeImage) return;
  fadeImage->Object().SetActive(true);
  fadeImage->color = {0, 0, 0, Clamp01(alpha)};
}

void FadeManager::Uncover() {
  if (fadeImage) fadeImage->Object().SetActive(false);
}
