#pragma once

#include "platform/anim/tween_components.h"

class Particles;
class RawImage;

// Tweens the alpha of its object's sprite. Without a sprite it reads 0 and changes nothing.
class TweenSpriteAlpha : public TweenBetween<float> {
 public:
  // Fades from the present alpha; at once when the duration is 0 or less.
  static TweenSpriteAlpha& Begin(SceneObject& object, float duration, float alpha);

  float Value() const;
  void SetValue(float alpha);
  void SetStartToCurrentValue() { from = Value(); }
  void SetEndToCurrentValue() { to = Value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

 private:
  void Show(float value) override { SetValue(value); }
};

// Scrolls the picture of its object's RawImage.
class RawImageOffsetMover : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(speedX, speedY, power, unscaled); }
  void OnCreate() override;
  void OnFixedUpdate() override;

 private:
  float speedX = 0;
  float speedY = 0;
  float power = 1;
  // Keeps its pace when the game is sped up or slowed down.
  bool unscaled = false;
  RawImage* rawImage = nullptr;
};

// Gives the particles of its object, and of its first child, opaque colours between two.
class EffectSpike : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(effectColor1, effectColor2); }
  void OnCreate() override;

 private:
  void ApplyColors(Particles* particles) const;

  Color effectColor1, effectColor2;
};

// Marks the object that shows a scene's background.
class RenderBackground : public Component {};
