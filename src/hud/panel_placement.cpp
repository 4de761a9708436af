#include "hud/panel_placement.h"

namespace {

const Vec2 PANEL_OFFSET_REFERENCES_SCREEN(1600, 900);
constexpr float kLeftLimit = 0.2f;
constexpr float kRightLimit = 0.8f;
constexpr float kTopLimit = 0.85f;

}  // namespace

PanelPlace PlacePanel(Vec2 point, const PanelOffsets& offsets, Vec2 view, float bottomLimit, float ceiling,
                      float height) {
  const Vec2 scale = view / PANEL_OFFSET_REFERENCES_SCREEN;
  const Vec2 up = offsets.top * scale.y;
  PanelPlace place{point + up, {0.5f, 0}};
  const auto share = [&] { return place.position / view + 0.5f; };

  const bool atSide = share().x >= kRightLimit || share().x <= kLeftLimit;
  if (atSide) {
    place = share().x >= kRightLimit ? PanelPlace{point + offsets.left * scale.x, {1, 0.5f}}
                                     : PanelPlace{point + offsets.right * scale.x, {0, 0.5f}};
  }
  const float top = place.position.y + (1 - place.pivot.y) * height;
  if (share().y >= kTopLimit || top > ceiling) {
    place.position = (atSide ? place.position : point) + offsets.bottom * scale.y;
    place.pivot.y = 1;
  } else if (share().y <= bottomLimit) {
    if (atSide) place.position += up;
    place.pivot.y = 0;
  }
  return place;
}
