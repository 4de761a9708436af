#pragma once

#include "platform/input/pointer.h"

// Clicks when its object is tapped, unless that is a button that is switched off.
class ButtonClickSfx : public Component, public PointerHandler {
 public:
  void OnPointerClick(const PointerEvent&) override;
};

// Pops for those particles of its effect that are about to end when it is enabled.
class ParticleSystemSound : public Component {
 public:
  void Describe(Fields& fields) override {
    FIELDS(_explosionSounds, _explosionPitchMax, _explosionPitchMin, _explosionVolumeMax,
           _explosionVolumeMin);
  }
  void OnEnable() override { StartRoutine(Walk()); }
  void OnDisable() override { StopRoutines(); }

 private:
  Routine Walk();

  std::vector<std::string> _explosionSounds;
  float _explosionPitchMax = 1.25f;
  float _explosionPitchMin = 0.75f;
  float _explosionVolumeMax = 0.75f;
  float _explosionVolumeMin = 0.25f;
};
