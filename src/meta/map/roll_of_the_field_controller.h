/*
 * Runs one endless routine that plays each listed effect, waits out its duration, and rests after
 * the last one.
 */
#pragma once

#include <vector>

#include "platform/anim/particles.h"

// Plays particle effects one after another, round after round.
class RollOfTheFieldController : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(rollers, delayBetweenPlay); }
  void OnStart() override { StartRoutine(Rounds()); }

 private:
  Routine Rounds() {
    for (;;) {
      for (Particles* roller : rollers) {
        roller->Play();
        co_await Seconds(roller->duration);
      }
      // With an empty list this is the only wait in the loop.
      co_await Seconds(delayBetweenPlay);
    }
  }

  std::vector<Particles*> rollers;
  float delayBetweenPlay = 10;
};
