#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/data.h"

// A sound or a tune: "<name>.ogg" of the game data folder. A cheap handle; as a field it is the name.
class AudioClip {
 public:
  AudioClip() = default;
  // For a name like "Sfx/buttonclick". The handle is empty when there is no such clip or it is damaged.
  static AudioClip Find(std::string_view name);

  explicit operator bool() const { return file_ != nullptr; }
  bool operator==(const AudioClip&) const = default;
  // Without its folder.
  std::string Name() const;
  // In seconds.
  float Length() const;

  struct File;

 private:
  friend class AudioChannel;
  std::shared_ptr<const File> file_;
};

void Read(const Data& data, AudioClip& clip);

// Plays one clip at a time for as long as it lives. Its time goes by real frame time and not by the device,
// so the game behaves the same with and without sound.
class AudioChannel {
 public:
  AudioChannel();
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  const AudioClip& Clip() const { return clip_; }
  // Stops what is playing.
  void SetClip(AudioClip clip);
  // Starts from the beginning, or from where it was paused or set to.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return playing_; }
  float PlaybackTime() const { return time_; }
  void SetPlaybackTime(float seconds);

  float volume = 1;
  float pitch = 1;
  bool loop = false;
  // Goes on sounding while the listener is paused.
  bool ignoreListenerPause = false;

 private:
  friend class Audio;
  struct Voice;

  void Advance(float elapsed, bool held);

  AudioClip clip_;
  std::unique_ptr<Voice> voice_;
  float time_ = 0;
  bool playing_ = false;
};

// Plays samples as they are handed in: the sound of a video.
class AudioStream {
 public:
  AudioStream();
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // Left and right in turn, at the mixer's rate.
  void Append(std::span<const std::int16_t> samples);
  // Call it every frame in which the stream is to sound, and Pause() in the others.
  void Play(float volume);
  void Pause();

 private:
  void DropPlayed();

  // 0 in a silent run.
  unsigned source_ = 0;
};

// The listener, and the device behind it.
class Audio {
 public:
  static constexpr int kSampleRate = 44100;

  static Audio& I() { return Service<Audio>(); }
  explicit Audio(EngineOptions::Sound sound = EngineOptions::Sound::None);
  ~Audio();

  // Whether anything is mixed at all.
  bool IsAudible() const { return device_ != nullptr; }
  // What was mixed since the last call, left and right in turn. Only a run that records has any.
  std::vector<float> TakeRecording() { return std::exchange(recording_, {}); }
  const std::vector<AudioChannel*>& Channels() const { return channels_; }

  // For the engine, once a frame.
  void Advance(float elapsed, bool inBackground);

  float masterVolume = 1;
  // Holds every channel where it is.
  bool paused = false;
  // Every channel runs on unheard, so that a stream has the mix to itself.
  bool channelsMuted = false;

 private:
  friend class AudioChannel;
  struct Device;

  std::unique_ptr<Device> device_;
  std::vector<AudioChannel*> channels_;
  std::vector<float> recording_;
  double framesOwed_ = 0;
};
