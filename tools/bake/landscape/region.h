#pragma once

#include <algorithm>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace bake {

// A place on a level's background, in pixels from its top left corner.
using Spot = glm::vec2;
using Line = std::vector<Spot>;

inline constexpr int kFrameWidth = 2732, kFrameHeight = 1536;

// A smooth curve through the spots, as points no more than `step` apart.
Line Smoothed(const Line& spots, bool closed, float step = 16);
// Points at even distances along a line.
Line Paced(const Line& line, float step);

// A part of the picture, held as the distance to its edge from everywhere: negative inside. Shores, verges
// and the room that a tree needs all come down to reading that distance. A new region is empty.
class Region {
 public:
  static constexpr float kFar = 360;  // Distances are cut off here.

  Region() : cells_(kColumns * kRows, kFar) {}
  static Region Inside(const Line& ring);
  static Region Where(const std::function<float(Spot)>& distance);

  float At(Spot spot) const {
    const float x = std::clamp(spot.x / kCell, 0.0f, kColumns - 1.001f);
    const float y = std::clamp(spot.y / kCell, 0.0f, kRows - 1.001f);
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const float* cell = &cells_[row * kColumns + column];
    const float upper = cell[0] + (cell[1] - cell[0]) * (x - column);
    const float lower = cell[kColumns] + (cell[kColumns + 1] - cell[kColumns]) * (x - column);
    return upper + (lower - upper) * (y - row);
  }

  // Adds all that lies within `radius` of a line, or of a single spot.
  Region& Add(const Line& line, float radius);
  Region& Add(const Region& other);
  Region& Remove(const Region& other);
  // All that the region passes over when it slides down the picture.
  Region Lowered(float height) const;

 private:
  static constexpr int kCell = 4;
  // The grid goes on below the frame, since trees that stand there reach into it.
  static constexpr int kColumns = kFrameWidth / kCell + 2, kRows = (kFrameHeight + 160) / kCell;

  std::vector<float> cells_;
};

}  // namespace bake
