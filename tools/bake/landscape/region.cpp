/*
 * Turns lines into distance grids and combines those grids. Points are first smoothed or evenly
 * spaced, then measured from each grid cell, with negative values inside. Union, removal and
 * sweeping are then just minima and maxima over cells, which works because all regions share one
 * grid.
 */
#include "bake/landscape/region.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace bake {

// Needs at least one spot. An open line repeats its end spots as neighbours, while a closed one
// wraps round and ends on its first spot again. Sides are cut by their straight length: 40 pixels
// at a step of 16 give points at t = 0, 0.4 and 0.8.
Line Smoothed(const Line& spots, bool closed, float step) {
  const auto count = std::ssize(spots);
  const auto at = [&](long i) { return spots[closed ? (i + count) % count : std::clamp(i, 0L, count - 1)]; };
  Line line;
  for (long i = 0; i < count - !closed; ++i) {
    const Spot a = at(i), b = at(i + 1);
    const float length = std::max(step, glm::distance(a, b));
    // A short side next to a long one would otherwise loop.
    const auto tangent = [&](Spot way) { return way * std::min(0.5f, length / (glm::length(way) + 1)); };
    const Spot leaving = tangent(b - at(i - 1)), arriving = tangent(at(i + 2) - a);
    for (float t = 0; t < 1; t += step / length) {
      line.push_back(a + (b - a) * (t * t * (3 - 2 * t)) +
                     (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
    }
  }
  line.push_back(closed ? spots.front() : spots.back());
  return line;
}

// The step must be above zero. What is left of a step carries over a corner: at step 17, a side of
// 40 has points at 0, 17 and 34, and the next side starts at 11. Fewer than two points give an
// empty line.
Line Paced(const Line& line, float step) {
  Line paced;
  float next = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const float length = glm::distance(line[i - 1], line[i]);
    for (; next < length; next += step)
      paced.push_back(line[i - 1] + (line[i] - line[i - 1]) * (next / length));
    next -= length;
  }
  return paced;
}

// The ring must end on its first point. Distances to the outline come first, then cells with an
// odd number of crossings to their left turn negative.
Region Region::Inside(const Line& ring) {
  Region region;
  region.Add(ring, 0);
  for (int row = 0; row < kRows; ++row) {
    const auto y = static_cast<float>(row * kCell);
    std::vector<float> crossings;
    for (size_t i = 1; i < ring.size(); ++i) {
      const Spot a = ring[i - 1], b = ring[i];
      // Counting one end of a side but not the other keeps a corner on the row from counting
      // twice, and skips level sides, which would divide by zero.
      if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
    for (int column = 0; column < kColumns; ++column) {
      if (std::ranges::count_if(crossings, [&](float x) { return x < column * kCell; }) % 2 == 1)
        region.cells_[row * kColumns + column] *= -1;
    }
  }
  return region;
}

Region Region::Where(const std::function<float(Spot)>& distance) {
  Region region;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column)
      region.cells_[row * kColumns + column] = distance(Spot(column * kCell, row * kCell));
  }
  return region;
}

Region& Region::Add(const Line& line, float radius) {
  // Cells farther off could not get below kFar, so they are not visited.
  const float reach = kFar + radius;
  const auto cell = [](float at, int count) { return std::clamp(static_cast<int>(at / kCell), 0, count); };
  // Starts at 0 for a single spot, which is then its own start and end; the small term below keeps
  // that from dividing by zero.
  for (size_t i = line.size() > 1; i < line.size(); ++i) {
    const Spot a = line[i > 0 ? i - 1 : 0], b = line[i], way = b - a;
    const Spot unit = way / (glm::dot(way, way) + 0.001f);
    const int left = cell(std::min(a.x, b.x) - reach, kColumns),
              right = cell(std::max(a.x, b.x) + reach, kColumns);
    const int top = cell(std::min(a.y, b.y) - reach, kRows), bottom = cell(std::max(a.y, b.y) + reach, kRows);
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) {
        const float x = column * kCell - a.x, y = row * kCell - a.y;
        const float along = std::min(std::max(x * unit.x + y * unit.y, 0.0f), 1.0f);
        const float dx = x - way.x * along, dy = y - way.y * along;
        float& nearest = cells_[row * kColumns + column];
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy) - radius);
      }
    }
  }
  return *this;
}

Region& Region::Add(const Region& other) {
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i] = std::min(cells_[i], other.cells_[i]);
  return *this;
}

Region& Region::Remove(const Region& other) {
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i] = std::max(cells_[i], -other.cells_[i]);
  return *this;
}

// Reads the original cells and not the swept ones, so the reach stays exact. Whole rows are used:
// a height of 90 sweeps 22 rows, or 88 pixels.
Region Region::Lowered(float height) const {
  Region swept = *this;
  for (size_t back = kColumns; back <= static_cast<size_t>(std::max(height, 0.0f) / kCell) * kColumns;
       back += kColumns) {
    for (size_t i = back; i < cells_.size(); ++i)
      swept.cells_[i] = std::min(swept.cells_[i], cells_[i - back]);
  }
  return swept;
}

}  // namespace bake
