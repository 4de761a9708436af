#pragma once

#include "platform/anim/curve.h"
#include "platform/scene/component.h"

// The alpha of an object: that of its canvas group, or else of its picture. With neither it gets a group.
float& AlphaOf(SceneObject& object);

// Drives a factor from 0 to 1 while it is enabled, and disables itself at the end.
class TweenComponent : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  void Describe(Fields& fields) override { FIELDS(duration, delay, curve, style, realTime, onFinished); }
  void OnAnimate() override;

  // Both go on from where it stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Jumps to where the present direction begins.
  void ResetToBeginning();
  void Restart();
  void Sample(float factor, bool isFinished) { Apply(curve.Evaluate(factor), isFinished); }

  float duration = 1;
  float delay = 0;
  Curve curve = Ease::Linear;
  Style style = Style::Once;
  bool realTime = false;
  Event<> onFinished;

 protected:
  virtual void Apply(float factor, bool isFinished) = 0;

 private:
  void Play(bool forward);

  float factor_ = 0;
  float waited_ = 0;
  bool forward_ = true;
};

template <class T>
class TweenBetween : public TweenComponent {
 public:
  void Describe(Fields& fields) override {
    TweenComponent::Describe(fields);
    FIELDS(from, to);
    ACTION(PlayForward);
    ACTION(PlayReverse);
    ACTION(Restart);
  }

  T from{1};
  T to{1};

 protected:
  virtual void Show(T value) = 0;
  void Apply(float factor, bool) override { Show(Lerp(from, to, factor)); }
};

class TweenPosition : public TweenBetween<Vec2> {
  void Show(Vec2 value) override { Object().SetPosition(value); }
};

class TweenScale : public TweenBetween<Vec2> {
  void Show(Vec2 value) override { Object().SetScale(value); }
};

class TweenRotation : public TweenBetween<float> {
  void Show(float value) override { Object().SetRotation(value); }
};

class TweenAlpha : public TweenBetween<float> {
  void Show(float value) override { AlphaOf(Object()) = Clamp01(value); }
};

class TweenColor : public TweenBetween<Color> {
  void Show(Color value) override;
};
