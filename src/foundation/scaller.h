#pragma once

#include "platform/anim/curve.h"
#include "platform/scene/component.h"

// Pulses its object's scale along a curve, by scaled time.
class Scaller : public Component {
 public:
  void Describe(Fields& fields) override;
  // Starts over if a pulse is running.
  void Play();

  Curve curve{{{0, 1}, {0.3f, 1.3f}, {1, 1}}};
  // Multiplies the horizontal scale only, so that -1 keeps a mirrored object mirrored.
  int factor = 1;
  float duration = 1;

 private:
  Routine Pulse();

  RoutineHandle pulse_;
};
