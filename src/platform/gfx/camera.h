#pragma once

#include "platform/scene/component.h"

// Looks at the world from its object. A scene without one is seen from the origin at full size, where world
// and screen positions are the same.
class Camera : public Component {
 public:
  // The first live camera, or null.
  static Camera* Main();
  // Through the main camera, if there is one.
  static Affine WorldToScreen();
  static Vec2 WorldToScreen(Vec2 world) { return WorldToScreen() * world; }
  static Vec2 ScreenToWorld(Vec2 screen) { return WorldToScreen().Inverse() * screen; }
  // The view's width over its height.
  static float Aspect();

  void Describe(Fields& fields) override { FIELDS(size, background); }
  void OnEnable() override;
  void OnDisable() override;

  // Half the height of what it sees.
  float size = 768;
  Color background{0, 0, 0, 1};
};
