/*
 * Fades the banner by its distance from the camera, after the frame's updates have moved it.
 */
#include "meta/map/map_banner.h"

#include "platform/geometry.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/display.h"
#include "platform/ui/canvas.h"

void MapBanner::OnCreate() { group_ = &Object().Require<CanvasGroup>(); }

void MapBanner::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const float fromMiddle = std::abs(Object().WorldPosition().x - camera->Object().WorldPosition().x);
  const float halfWidth = Object().RectSize().x * std::abs(Object().Scale().x) / 2;
  // For a view 1600 wide, clearance 100, half width 200 and distance 400, room is 100; a fade of
  // 200 gives alpha 0.5.
  const float room = Service<Display>().ViewSize().x / 2 - clearance - halfWidth - fromMiddle;
  group_->alpha = Clamp01(room / fade);
}
