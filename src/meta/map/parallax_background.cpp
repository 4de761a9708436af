/*
 * Shifts a layer in every late update by a share of the camera's step, or with `force` holds it at
 * its starting distance from the camera.
 */
#include "meta/map/parallax_background.h"

#include "platform/gfx/camera.h"

namespace {

float CameraX() { return Camera::Main() ? Camera::Main()->Object().WorldPosition().x : 0; }

}  // namespace

void ParallaxBackground::OnStart() {
  lastCameraPositionX = CameraX();
  startDelta = CameraX() - Object().WorldPosition().x;
}

void ParallaxBackground::OnLateUpdate() {
  if (force) return Object().SetWorldPosition({CameraX() - startDelta, Object().WorldPosition().y});
  const float moved = CameraX() - lastCameraPositionX;
  // Stored only after `moved` is taken, or the step would always be zero.
  lastCameraPositionX = CameraX();
  Object().SetPosition(Object().Position() +
                       Vec2(moved * powerParallax * GLOBAL_POWER_FACTOR * Time::kFixedStep, 0));
}
