#pragma once

#include "platform/scene/component.h"

// A layer that goes along with a share of the camera's moves, and so looks far away.
class ParallaxBackground : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(powerParallax, force); }
  void OnStart() override;
  // After the camera has moved and in every frame, or the layer would shiver against it.
  void OnLateUpdate() override;

 private:
  static constexpr float GLOBAL_POWER_FACTOR = 0.35f;

  // At 100 the layer makes 70% of the camera's way.
  float powerParallax = 0;
  // It stays where it is on the screen, whatever else moves it.
  bool force = false;
  float lastCameraPositionX = 0;
  // How far the camera stood to its right at the start.
  float startDelta = 0;
};
