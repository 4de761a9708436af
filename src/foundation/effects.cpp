/*
 * Fades sprites, scrolls pictures and colours particles. The tween reads its start from the sprite
 * and writes each step back to it, while the other two components look up their target once, in
 * OnCreate.
 */
#include "foundation/effects.h"

#include "platform/anim/particles.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/ui/image.h"

TweenSpriteAlpha& TweenSpriteAlpha::Begin(SceneObject& object, float duration, float alpha) {
  // An object has one alpha tween at most from here, so a new fade takes over the running one.
  auto* existing = object.Get<TweenSpriteAlpha>();
  TweenSpriteAlpha& tween = existing ? *existing : object.Add<TweenSpriteAlpha>();
  tween.duration = duration;
  tween.style = Style::Once;
  tween.from = tween.Value();
  tween.to = alpha;
  if (duration > 0) {
    tween.Restart();
  } else {
    tween.Sample(1, true);
    tween.SetEnabled(false);
  }
  return tween;
}

float TweenSpriteAlpha::Value() const {
  const auto* renderer = Object().Get<SpriteRenderer>();
  return renderer ? renderer->color.a : 0;
}

void TweenSpriteAlpha::SetValue(float alpha) {
  if (auto* renderer = Object().Get<SpriteRenderer>()) renderer->color.a = alpha;
}

void RawImageOffsetMover::OnCreate() { rawImage = Object().Get<RawImage>(); }

void RawImageOffsetMover::OnFixedUpdate() {
  if (!rawImage) return;
  // At a time scale of 2 the step is half of kFixedStep. A scale of 0 would divide by zero, so it
  // takes the plain step.
  const float step = unscaled && Time::Scale() > 0 ? Time::kFixedStep / Time::Scale() : Time::kFixedStep;
  const Vec2 shift = Vec2(speedX, speedY) * power * step;
  // Both corners move by the same shift, which keeps the visible part's size.
  rawImage->uv = {rawImage->uv.min + shift, rawImage->uv.max + shift};
}

void EffectSpike::OnCreate() {
  ApplyColors(Object().Get<Particles>());
  if (!Object().Children().empty()) ApplyColors(Object().Children().front()->Get<Particles>());
}

void EffectSpike::ApplyColors(Particles* particles) const {
  if (!particles) return;
  particles->colors = {effectColor1, effectColor2};
  for (Color& color : particles->colors) color.a = 1;
  particles->blendColors = true;
}
