#pragma once

#include <cstdint>

#include "platform/service.h"

// The clocks of the run, in seconds. Scaled time stands still while the scale is 0; real time does not.
// Both are sums of frame times, so a run with a fixed step repeats exactly.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kLongestFrame = 1.0f / 3;

  static float Delta() { return Service<Time>().delta_; }
  static float RealDelta() { return Service<Time>().realDelta_; }
  static double Now() { return Service<Time>().now_; }
  static double RealNow() { return Service<Time>().realNow_; }
  static int64_t FrameNumber() { return Service<Time>().frame_; }
  static float Scale() { return Service<Time>().scale_; }
  // Takes effect with the next frame.
  static void SetScale(float scale) { Service<Time>().scale_ = scale; }

  // Begins a frame, and tells how many fixed steps are due in it.
  int Advance(float elapsed) {
    ++frame_;
    realDelta_ = elapsed < kLongestFrame ? elapsed : kLongestFrame;
    delta_ = realDelta_ * scale_;
    realNow_ += elapsed;
    now_ += delta_;
    const auto due = static_cast<int>(now_ / kFixedStep - static_cast<double>(fixedSteps_));
    fixedSteps_ += due;
    return due;
  }

 private:
  float scale_ = 1;
  float delta_ = 0;
  float realDelta_ = 0;
  double now_ = 0;
  double realNow_ = 0;
  int64_t frame_ = 0;
  int64_t fixedSteps_ = 0;
};
