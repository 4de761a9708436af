#pragma once

#include <limits>
#include <span>

#include "platform/geometry.h"

// How far from an object its panels stand, on a screen of the reference size.
struct PanelOffsets {
  Vec2 top{0}, right{0}, bottom{0}, left{0};
};

struct PanelPlace {
  Vec2 position{0};
  Vec2 pivot{0};
};

// Chooses the side of a screen point on which a panel has room: above, unless that is near an edge of the
// view. `bottomLimit` is the share of the height that counts as the lower edge. A panel `height` high that
// would reach above `ceiling` (where the HUD stands) goes below the point too.
PanelPlace PlacePanel(Vec2 point, const PanelOffsets& offsets, Vec2 view, float bottomLimit,
                      float ceiling = std::numeric_limits<float>::infinity(), float height = 0);

// The one rule by which notices, hints, tooltips and pop-ups keep off each other: the shift that moves `box`
// the least and leaves it within `area` and at least `gap` clear of each box of `taken`. Where no such place
// is left, it is the shift to the place that is covered least.
Vec2 ClearOf(const Rect& box, const Rect& area, std::span<const Rect> taken, float gap);
