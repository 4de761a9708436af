/*
 * Draws repeatable numbers by mixing a counter, and offers one shared stream through free
 * functions.
 */
#include "platform/scene/random.h"

#include "platform/service.h"

// SplitMix64: the standard distributions may differ between libraries, and a seed must repeat a run.
uint64_t RandomStream::Bits() {
  // Only this addition changes the state; the mixing below works on a copy.
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds to 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // The width is taken in 64 bits because max - min can overflow an int.
  return static_cast<int>(min + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{max} - min)));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

namespace Random {
float Value() { return Service<RandomStream>().Value(); }
int Range(int min, int max) { return Service<RandomStream>().Range(min, max); }
float Range(float min, float max) { return Service<RandomStream>().Range(min, max); }
uint64_t Bits() { return Service<RandomStream>().Bits(); }
}  // namespace Random
