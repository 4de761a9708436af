#pragma once

#include <string>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

// A sound with a channel of its own, which tells when it ends.
class SoundBase : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  float Volume() const { return m_volume; }
  void SetVolume(float volume) { m_audioSource.volume = m_volume = Clamp01(volume); }
  const AudioChannel& AudioSource() const { return m_audioSource; }
  bool IsPlaying() const { return m_audioSource.IsPlaying(); }

  // Also calls off a fade-out.
  bool Play();
  // Fades out over `time` scaled seconds, or stops at once for 0. False when it is not playing.
  bool Stop(float time);
  // False while all sound is paused.
  bool Pause();
  bool Restart();

  std::string Name;
  std::string GroupName;
  bool DoLoop = false;
  // Each time it reaches its end.
  Event<> OnFinishStep;
  // When it is stopped, or ends without looping.
  Event<> OnFinishAll;

 private:
  Routine SoundFadeOut(float timeDelay);

  AudioClip clip_;
  AudioChannel m_audioSource;
  float m_volume = 1;
  bool awaitingEnd_ = false;
  RoutineHandle fade_;
};

class Sound : public SoundBase {};
