/*
 * Does the arithmetic of integer pairs by computing each half in 64 bits and narrowing it back to
 * int at the end. Conversions to and from Vec2 sit beside it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"

// A pair of integers whose arithmetic never fails: it wraps around, and a division by 0 gives 0.
struct Integer2 {
  static const Integer2 One, Zero, Right, Up;

  // Cuts the fractions off.
  static Integer2 GetInteger2(Vec2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
  Vec2 GetVector2() const { return {X, Y}; }
  std::string ToString() const { return "(" + std::to_string(X) + " - " + std::to_string(Y) + ")"; }

  Integer2 operator+(Integer2 o) const { return Wrapped(Wide{X} + o.X, Wide{Y} + o.Y); }
  Integer2 operator-(Integer2 o) const { return Wrapped(Wide{X} - o.X, Wide{Y} - o.Y); }
  Integer2 operator*(Integer2 o) const { return Wrapped(Wide{X} * o.X, Wide{Y} * o.Y); }
  // Each half tests its own divisor. The lowest int divided by -1 is 2147483648, which 64 bits
  // hold and the narrowing turns back into -2147483648.
  Integer2 operator/(Integer2 o) const { return Wrapped(o.X ? Wide{X} / o.X : 0, o.Y ? Wide{Y} / o.Y : 0); }
  bool operator==(const Integer2&) const = default;

  int X = 0;
  int Y = 0;

 private:
  using Wide = std::int64_t;

  // Narrowing keeps the low 32 bits, so 2147483647 + 1 comes out as -2147483648.
  static Integer2 Wrapped(Wide x, Wide y) { return {static_cast<int>(x), static_cast<int>(y)}; }
};

inline constexpr Integer2 Integer2::One{1, 1};
inline constexpr Integer2 Integer2::Zero{0, 0};
inline constexpr Integer2 Integer2::Right{1, 0};
inline constexpr Integer2 Integer2::Up{0, 1};
