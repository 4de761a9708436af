#pragma once

#include <cstdint>

// A seeded stream of uniform random numbers that is the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  uint64_t Bits();
  // From 0 up to, but never, 1.
  float Value();
  // From `min` up to, but never, `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  uint64_t state_;
};

// The stream that the game's rules draw from. What is only for show takes a RandomStream of its own.
namespace Random {
float Value();
int Range(int min, int max);
float Range(float min, float max);
uint64_t Bits();
}  // namespace Random
