/*
 * Computes repeating patterns once and keeps them as grids of values from 0 to 1. Everything rests
 * on a hash that turns whole numbers into a fixed fraction, so the patterns are the same in each
 * run. Lattice gives grid corners such fractions, Noise and StoneAt build slopes and stones from
 * them, and the named patterns mix those.
 */
#include "bake/landscape/texture.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/files.h"

namespace bake {
namespace {

// The mask wraps corners so that the pattern repeats without a seam, negative ones too. It works
// only while period times frequency is a power of two: with 8, corner -1 becomes 7 and 8 becomes
// 0.
float Lattice(Spot corner, int frequency, uint32_t salt) {
  const int mask = Texture::kPeriod * frequency - 1;
  return Chance(static_cast<int>(corner.x) & mask, static_cast<int>(corner.y) & mask, salt);
}

// Gradient noise, from about -0.5 to 0.5.
float Noise(Spot spot, int frequency, uint32_t salt) {
  spot *= frequency;
  const Spot corner = glm::floor(spot), part = spot - corner, ease = part * part * (3.0f - 2.0f * part);
  const auto slope = [&](Spot step) {
    // The offset of 50 gives the slope's y its own fractions; salts must stay far enough apart not
    // to meet it.
    const Spot way(Lattice(corner + step, frequency, salt), Lattice(corner + step, frequency, salt + 50));
    return glm::dot(way * 2.0f - 1.0f, part - step);
  };
  return glm::mix(glm::mix(slope({0, 0}), slope({1, 0}), ease.x),
                  glm::mix(slope({0, 1}), slope({1, 1}), ease.x), ease.y);
}

// The stone of a crazy paving that a spot lies on.
struct Stone {
  Spot corner{}, fromMiddle{};
  float toJoint = 0;
};

Stone StoneAt(Spot spot) {
  Stone stone;
  float nearest = 9, second = 9;
  for (int i = 0; i < 9; ++i) {
    const Spot corner = glm::floor(spot) + Spot(i % 3 - 1, i / 3 - 1);
    const Spot away = spot - corner - 0.1f - 0.8f * Spot(Lattice(corner, 1, 7), Lattice(corner, 1, 8));
    const float distance = glm::length(away);
    // Must run before `nearest` changes, so that a beaten nearest becomes second. Distances 0.7,
    // 0.4 and 0.5 leave 0.4 and 0.5, so the joint value is 0.1.
    second = std::min(second, std::max(nearest, distance));
    if (distance < nearest) stone = {corner, away};
    nearest = std::min(nearest, distance);
  }
  stone.toJoint = second - nearest;
  return stone;
}

float Blobs(Spot spot) { return 0.5f + Noise(spot, 1, 1) + Noise(spot, 2, 2) * 0.3f; }
float Clouds(Spot spot) { return Blobs(spot) + Noise(spot, 4, 3) * 0.3f + Noise(spot, 16, 4) * 0.14f; }
float Cracks(Spot spot) { return StoneAt(spot).toJoint; }
float Ripples(Spot spot) { return Cracks(spot + Spot(Noise(spot, 2, 5), Noise(spot, 2, 6)) * 0.4f); }
// Falls from 1 to 0 and rises again once per row, with the rows slanting by a quarter.
float Rows(Spot spot) { return std::abs(glm::fract(spot.y + spot.x / 4 + Noise(spot, 1, 9) * 0.1f) * 2 - 1); }

// Each stone has a tone of its own, and is lit from the upper left.
float Facets(Spot spot) {
  const Stone stone = StoneAt(spot);
  // A steeper slope near the joints makes the edges of a stone look rounded off.
  const float bevel = stone.toJoint < 0.22f ? 0.42f : 0.12f;
  return 0.25f + Lattice(stone.corner, 1, 10) * 0.5f - (stone.fromMiddle.x + stone.fromMiddle.y) * bevel;
}

// Rises slowly and drops at a crest.
float Dunes(Spot spot) {
  constexpr float kCrest = 0.975f;
  const float phase = glm::fract(spot.y + spot.x / 2 + Noise(spot, 1, 11) * 1.3f);
  return phase < kCrest ? phase / kCrest : (1 - phase) / (1 - kCrest);
}

}  // namespace

// Unsigned overflow wraps, which the mixing relies on. The last shift leaves 24 bits, which a
// float holds exactly, so the result can be 0 but never reaches 1. Callers use that to pick an
// index by multiplying with a size.
float Chance(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t bits = a * 0x9e3779b1 + b * 0x85ebca77 + c * 0xc2b2ae3d + 0x27d4eb2f;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6d;
  bits = (bits ^ bits >> 12) * 0x297a2d39;
  return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
}

Texture::Texture(float (*pattern)(Spot)) {
  cells_.reserve(static_cast<size_t>(kStride) * kStride);
  for (int y = 0; y < kStride; ++y) {
    for (int x = 0; x < kStride; ++x)
      cells_.push_back(std::clamp(pattern(Spot(x, y) / float{kDetail}), 0.0f, 1.0f));
  }
}

template <float (*kPattern)(Spot)>
const Texture& Texture::Of() {
  // Each pattern has its own static, built on first use even when several threads ask at once, and
  // references to it stay valid until the program ends.
  static const Texture texture(kPattern);
  return texture;
}

const Texture& Texture::Named(std::string_view name) {
  if (name == "clouds") return Of<Clouds>();
  if (name == "blobs") return Of<Blobs>();
  if (name == "cracks") return Of<Cracks>();
  if (name == "facets") return Of<Facets>();
  if (name == "ripples") return Of<Ripples>();
  if (name == "dunes") return Of<Dunes>();
  if (name == "rows") return Of<Rows>();
  Fail("there is no texture '{}'", name);
}

}  // namespace bake
