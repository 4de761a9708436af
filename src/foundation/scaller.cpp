/*
 * Runs the scale pulse as a routine, one step per frame.
 */
#include "foundation/scaller.h"

void Scaller::Describe(Fields& fields) {
  FIELDS(curve, factor, duration);
  ACTION(Play);
}

void Scaller::Play() {
  // Two pulses at once would both write the scale.
  pulse_.Stop();
  pulse_ = StartRoutine(Pulse());
}

Routine Scaller::Pulse() {
  // A duration of 0 skips the loop, and so the division.
  for (float time = 0; time < duration;) {
    const float scale = curve.Evaluate(time / duration);
    Object().SetScale({scale * static_cast<float>(factor), scale});
    time += Time::Delta();
    co_await NextFrame();
  }
}
