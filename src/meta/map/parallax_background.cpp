#include "meta/map/parallax_background.h"

#include "platform/gfx/camera.h"

namespace {

float CameraX() { return Camera::Main() ? Camera::Main()->Object().WorldPosition().x : 0; }

}  // namespace

void ParallaxBackground::OnStart() { lastCameraPositionX = CameraX(); }

void ParallaxBackground::OnLateUpdate() {
  const float moved = CameraX() - lastCameraPositionX;
  lastCameraPositionX = CameraX();
  if (force) {
    Object().SetWorldPosition(Object().WorldPosition() + Vec2(moved, 0));
  } else {
    Object().SetPosition(Object().Position() +
                         Vec2(moved * powerParallax * GLOBAL_POWER_FACTOR * Time::kFixedStep, 0));
  }
}
