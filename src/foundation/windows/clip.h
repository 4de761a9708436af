#pragma once

#include "platform/anim/curve.h"
#include "platform/scene/component.h"

// clang-format off
enum class ZMT_ClipProperty {
  PositionX, PositionY, PositionZ, EulerAnglesX, EulerAnglesY, EulerAnglesZ,
  localPositionX, localPositionY, localPositionZ, localEulerAnglesX, localEulerAnglesY, localEulerAnglesZ,
  Opasity, Scale, AnchoredPositionX, AnchoredPositionY, FillAmount,
};
// clang-format on

// One curve of a window's clip, over seconds, and what it drives.
struct ZMT_UCurveAnimationProperty {
  void Describe(Fields& fields) { FIELDS(Curve, Property); }
  float GetMaxTime() const { return Curve.EndTime(); }
  float Evaluate(float time) const { return Curve.Evaluate(time); }
  void Init() { Curve = ZMT_UCurveAnimationProperty().Curve; }
  // The game is flat, so depth and the angles about x and y drive nothing.
  void Apply(SceneObject& window, float time) const;

  ::Curve Curve{{{0, 0}, {1, 1}}};
  ZMT_ClipProperty Property = ZMT_ClipProperty::PositionX;
};

// How a window opens or closes. Of two curves for one property, the later wins.
struct ZMT_AnimationClip {
  void Describe(Fields& fields) { FIELDS(TimeDuration, AnimationProperty); }
  bool PropertyExist(ZMT_ClipProperty prop) const {
    return std::ranges::count(AnimationProperty, prop, &ZMT_UCurveAnimationProperty::Property) > 0;
  }
  std::vector<ZMT_ClipProperty> GetAvailableProperty(std::vector<ZMT_ClipProperty> input) const {
    std::erase_if(input, [this](ZMT_ClipProperty prop) { return PropertyExist(prop); });
    return input;
  }

  // A note for authors: the curves decide how long it plays.
  float TimeDuration = 0;
  std::vector<ZMT_UCurveAnimationProperty> AnimationProperty;
};
