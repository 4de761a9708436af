#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio.h"
#include "platform/ui/image.h"

class VideoDecoder;

// Plays a video, with its sound, on the RawImage of its object. It goes by real time, waits whenever the
// data is late, and logs what goes wrong.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;
  void OnUpdate() override;
  void OnDisable() override { Pause(); }
  void OnRemove() override { Unload(); }

  // Both drop the present video and begin to open another, at that time. They are false when they refuse at
  // once: the path names no file of the game data folder, or the address is not http or https.
  bool PrepareFile(const std::string& path);
  bool PrepareStream(const std::string& address, float from = 0);
  // Waits for the outcome, and tells whether the video can be played.
  RoutineOf<bool> Preparation();
  void Unload();

  // The first picture is there.
  bool IsPrepared() const { return prepared_; }
  bool IsPlaying() const { return playing_; }
  // These do nothing until it is prepared. At the end it pauses, and playing again starts it over.
  void Play();
  void Pause();
  void TogglePlayPause() { playing_ ? Pause() : Play(); }
  void Seek(float seconds);
  // In seconds. After a failure it still tells how far the video got.
  float PlaybackTime() const { return static_cast<float>(time_); }
  float Duration() const { return static_cast<float>(duration_); }

  float volume = 0.5f;
  Event<> OnStartedPlaying;
  // The video could not be opened, or has broken off. It is no longer prepared.
  Event<> OnFailed;

 private:
  void Open(std::string source, float from);
  void Poll();
  void MoveTo(double time);
  void Show(PixelSize size, std::span<const std::uint8_t> rgba);

  std::string source_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::optional<AudioStream> sound_;
  double time_ = 0;
  double duration_ = 0;
  bool prepared_ = false;
  bool playing_ = false;
  // The picture on the screen is not yet that of the time it was moved to.
  bool moving_ = false;
};
