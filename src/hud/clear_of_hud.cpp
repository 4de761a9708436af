#include "hud/clear_of_hud.h"

#include "platform/gfx/camera.h"
#include "platform/gfx/display.h"

void ClearOfHud::OnStart() { home_ = placed_ = Object().WorldPosition(); }

void ClearOfHud::OnLateUpdate() {
  // Whoever moves the mark on purpose gives it a new home.
  if (Object().WorldPosition() != placed_) home_ = Object().WorldPosition();
  const Vec2 screen = Camera::WorldToScreen(home_);
  const float highest = Service<Display>().ViewSize().y / 2 - band - reach;
  placed_ = screen.y > highest ? Camera::ScreenToWorld({screen.x, highest}) : home_;
  Object().SetWorldPosition(placed_);
}
