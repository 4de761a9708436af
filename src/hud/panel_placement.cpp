#include "hud/panel_placement.h"

#include <algorithm>
#include <tuple>
#include <vector>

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

namespace {

// Boxes exactly the gap apart are clear of each other.
constexpr float kTouch = 0.01f;

float Covered(const Rect& a, const Rect& b) {
  const Vec2 overlap = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
  return overlap.x * overlap.y;
}

// The shifts along one axis at which the box stands still, meets an edge of the area, or touches a side of a
// taken box. The shortest shift to a free place is made of two of them.
std::vector<float> Stops(const Rect& box, const Rect& area, std::span<const Rect> taken, float gap,
                         int axis) {
  const auto within = [&](float shift) {
    const float least = area.min[axis] - box.min[axis], most = area.max[axis] - box.max[axis];
    // A box larger than the area keeps to its lower or left edge.
    return least > most ? least : std::clamp(shift, least, most);
  };
  std::vector<float> stops{within(0)};
  for (const Rect& other : taken) {
    stops.push_back(within(other.min[axis] - gap - box.max[axis]));
    stops.push_back(within(other.max[axis] + gap - box.min[axis]));
  }
  return stops;
}

}  // namespace

Vec2 ClearOf(const Rect& box, const Rect& area, std::span<const Rect> taken, float gap) {
  const std::vector<float> xs = Stops(box, area, taken, gap, 0), ys = Stops(box, area, taken, gap, 1);
  // Less covered first, then fewer boxes nearer than the gap, then the shorter shift.
  Vec2 best = {xs.front(), ys.front()};
  std::tuple bestCost{std::numeric_limits<float>::infinity(), 0, 0.0f};
  for (const float x : xs)
    for (const float y : ys) {
      const Rect moved{box.min + Vec2(x, y), box.max + Vec2(x, y)};
      float covered = 0;
      int near = 0;
      for (const Rect& other : taken) {
        covered += Covered(moved, other);
        near += moved.Grown(gap - kTouch).Overlaps(other);
      }
      const std::tuple cost{covered, near, x * x + y * y};
      if (cost < bestCost) std::tie(best, bestCost) = std::pair(Vec2(x, y), cost);
    }
  return best;
}
