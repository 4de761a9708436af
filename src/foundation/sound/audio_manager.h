#pragma once

#include <list>
#include <string>

#include "foundation/singleton.h"
#include "platform/audio/audio.h"

// Plays clips as music or as effects, each kind at its own volume. To play by name, use AudioWrapper.
class AudioManager : public GlobalSingletonBehaviour<AudioManager> {
 public:
  enum class TypesAudioSource { Music, Sfx };

  void Describe(Fields& fields) override;
  void OnUpdate() override;

  // All are held between 0 and 1, and reach what is playing at once.
  float Volume() const { return m_volume; }
  float VolumeSounds() const { return m_volumeSounds; }
  float VolumeMusic() const { return m_volumeMusic; }
  void SetVolume(float volume);
  void SetVolumeSounds(float volume);
  void SetVolumeMusic(float volume);
  void DoInit(float volumeMusic, float volumeSounds, bool mute);
  // Silences everything without forgetting Volume().
  void OnMuteAudioChanged(bool mute) { Audio::I().masterVolume = mute ? 0 : 1; }

  bool IsPaused() const { return Audio::I().paused; }
  void Play() { Audio::I().paused = false; }
  void Pause() { Audio::I().paused = true; }

  // False when there is no such clip. A clip that is playing already sounds a second time.
  bool PlaySound(const AudioClip& clip, TypesAudioSource type, bool doLoop);
  bool PlaySound(const std::string& path, TypesAudioSource type, bool doLoop);
  // A one-shot effect. The mix is flat, so where it happens is not heard.
  bool PlaySound(const AudioClip& clip, float volume, float pitch, Vec2 position);
  // Fades out over `time` scaled seconds, or stops at once for 0.
  bool StopSound(const AudioClip& clip, float time);
  bool StopSound(const std::string& path, float time);
  bool IsPlaying(const AudioClip& clip) const;
  // Ends every fade-out of the clip, which plays on at its full volume. False when it is not playing.
  bool KeepPlaying(const AudioClip& clip);
  bool IsPlaying(const std::string& path) const { return IsPlaying(AudioClip::Find(path)); }
  static bool HasFinishedPlaying(const AudioChannel& source);
  // Drops every tune but the one for that level.
  void PlayOnlyPackMusic(int currentLevelIndex);

 protected:
  void DoDestroy() override { m_sounds.clear(); }

 private:
  struct Entry {
    AudioChannel source;
    TypesAudioSource type = TypesAudioSource::Sfx;
    // While it fades out: how long that takes, and the scaled time at which it is silent.
    float fadeLength = 0;
    double silentAt = 0;
  };

  float VolumeOf(TypesAudioSource type) const;
  void UpdateVolumes();
  AudioChannel* Start(const AudioClip& clip, TypesAudioSource type, bool doLoop);
  void Stop(Entry& sound) const;

  std::list<Entry> m_sounds;
  float m_volume = 1;
  float m_volumeSounds = 1;
  float m_volumeMusic = 1;
};
