/*
 * Keeps the enabled cameras in the order they were enabled and maps the world through the first. A
 * camera that is disabled and enabled again goes to the back of the list.
 */
#include "platform/gfx/camera.h"

#include "platform/gfx/display.h"

namespace {

struct LiveCameras {
  std::vector<Camera*> all;
};

}  // namespace

Camera* Camera::Main() {
  const std::vector<Camera*>& all = Service<LiveCameras>().all;
  return all.empty() ? nullptr : all.front();
}

Affine Camera::WorldToScreen() {
  const Camera* camera = Main();
  if (!camera) return {};
  const SceneObject& eye = camera->Object();
  // At size 768 the scale is 2 * 768 / 1536 = 1. At 384 it is 0.5, and the inverse shows
  // everything twice as large.
  return Affine::Of(eye.WorldPosition(), eye.Rotation(), Vec2(2 * camera->size / Display::kViewHeight))
      .Inverse();
}

float Camera::Aspect() { return Service<Display>().ViewSize().x / Display::kViewHeight; }

void Camera::OnEnable() { Service<LiveCameras>().all.push_back(this); }

void Camera::OnDisable() { std::erase(Service<LiveCameras>().all, this); }
