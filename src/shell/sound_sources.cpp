/*
 * Plays a click for taps and a pop for particles that are about to end, both through AudioWrapper.
 */
#include "shell/sound_sources.h"

#include "platform/anim/particles.h"
#include "platform/ui/button.h"
#include "shell/audio_wrapper.h"

void ButtonClickSfx::OnPointerClick(const PointerEvent&) {
  const Button* button = Object().Get<Button>();
  if (!button || button->interactable) AudioWrapper::I().PlaySfx("buttonclick");
}

Routine ParticleSystemSound::Walk() {
  // The list is taken once and walked one particle a frame, with the ages it had at the start.
  const std::vector<Particles::Particle> particles = Object().Require<Particles>().Living();
  for (const Particles::Particle& particle : particles) {
    // With 0.01 seconds left and a frame of 0.016, the particle pops.
    if (!_explosionSounds.empty() && particle.life - particle.age < Time::Delta()) {
      const std::string& name = _explosionSounds[Random::Bits() % _explosionSounds.size()];
      const float volume = Random::Range(_explosionVolumeMin, _explosionVolumeMax);
      const float pitch = Random::Range(_explosionPitchMin, _explosionPitchMax);
      AudioWrapper::I().PlaySfx(name, volume, pitch, particle.position);
    }
    co_await NextFrame();
  }
}
