/*
 * Turns a press on the map into a drag of the camera, and lets pins tell a click from a drag. Both
 * measure from the place noted at the press.
 */
#include "meta/map/scrolling.h"

#include "meta/map/map_manager.h"
#include "platform/gfx/display.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

void ScrollingPanel::Describe(Fields& fields) { FIELDS(mask, canvases, dragBorder); }

void ScrollingPanel::OnUpdate() {
  const Input& input = Service<Input>();
  const Vec2 pointer = input.PointerPosition();
  if (input.PointerPressed() && UIRaycastUtils::I().Raycast(pointer, mask, canvases, false)) {
    isDrag = true;
    downPosition = pointer;
    downCameraPosition = MapManager::I().CameraTransform().Position();
  }
  if (!input.PointerHeld()) isDrag = false;
  // Pressed at 5 with the camera at 2, a pointer now at 3 asks for 2 - (3 - 5) = 4: the map
  // follows the pointer.
  if (isDrag) MapManager::I().SlideCamera(downCameraPosition.x - (pointer.x - downPosition.x));
}

bool ScrollingPanel::CanClickLevel() const {
  const Input& input = Service<Input>();
  // A tap that begins and ends within one frame arrives before its press has been noted.
  if (input.PointerPressed()) return true;
  const float travel = std::abs(input.PointerPosition().x - downPosition.x);
  // With a border of 10, a travel of 10.4 pixels still counts as a click.
  return std::round(travel * Service<Display>().PixelsPerUnit()) <= dragBorder;
}

void MapArrowScrolling::UpdateState(bool hovered, bool pressed) {
  isActive = hovered;
  isPressed = pressed;
  // Press wins over hover.
  Object().Require<Image>().sprite = isPressed ? arrowPressed : isActive ? arrowActive : arrowNormal;
}
