#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A sum that stops at the ends of the range: counters come from save files and may hold anything.
constexpr int SaturatingAdd(int value, std::int64_t change) {
  return static_cast<int>(std::clamp<std::int64_t>(value + change, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
