#pragma once

#include <cstdint>
#include <string_view>

#include "bake/landscape/region.h"

namespace bake {

// A number from 0 to 1 that looks random and is the same on every machine.
float Chance(uint32_t a, uint32_t b, uint32_t c);

// An endless pattern of values from 0 to 1, whose features are about one unit across.
class Texture {
 public:
  // One of clouds, blobs, cracks, facets, ripples, dunes and rows. Each is made once, when first asked for.
  static const Texture& Named(std::string_view name);

  float At(Spot spot) const {
    // The offset keeps the place positive, so that a cast rounds it down.
    const float x = spot.x * kDetail + 8 * kSide, y = spot.y * kDetail + 8 * kSide;
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const float* cell = &cells_[(row & (kSide - 1)) * kStride + (column & (kSide - 1))];
    const float upper = cell[0] + (cell[1] - cell[0]) * (x - column);
    const float lower = cell[kStride] + (cell[kStride + 1] - cell[kStride]) * (x - column);
    return upper + (lower - upper) * (y - row);
  }

  static constexpr int kPeriod = 16;  // It repeats after this many units.

 private:
  static constexpr int kDetail = 64, kSide = kPeriod * kDetail, kStride = kSide + 1;

  explicit Texture(float (*pattern)(Spot));
  template <float (*kPattern)(Spot)>
  static const Texture& Of();

  std::vector<float> cells_;
};

}  // namespace bake
