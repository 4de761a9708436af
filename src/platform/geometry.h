#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

using Vec2 = glm::vec2;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The point at `t` on the way from `from` to `to`. It overshoots when `t` is outside 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// One step towards `target` that never passes it.
inline float MoveTowards(float from, float target, float step) {
  return std::abs(target - from) <= step ? target : from + std::copysign(step, target - from);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
  const float distance = glm::distance(from, target);
  return distance <= step || distance == 0 ? target : Lerp(from, target, step / distance);
}

// An upright rectangle, y up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// A mapping of the plane, given by where it puts the two axes and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
  }
  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
  }
  // The upright rectangle around the mapped one.
  Rect operator*(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Center(), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A mapping of no area has no inverse; it then maps everything to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

// A colour with straight alpha, each part from 0 to 1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};
