/*
 * Runs one decoder against a clock, time_, that moves by real time. Opening or seeking sets
 * moving_ and holds the clock until Poll has the first picture for the new time; from then on
 * OnUpdate takes the pictures and sound that are due. Unload drops the decoder and the sound and
 * clears prepared_ with them, so a prepared player has both.
 */
#include "platform/video/video_player.h"

#include "platform/engine.h"
#include "platform/io/files.h"
#include "platform/io/web.h"
#include "platform/video/video_decoder.h"

namespace {

// How many seconds of sound the device is given in advance.
constexpr double kSoundLead = 0.25;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::PrepareFile(const std::string& path) {
  const std::optional<std::filesystem::path> file = Files::DataPath(path);
  if (!file || !std::filesystem::is_regular_file(*file)) return false;
  Open(std::filesystem::absolute(*file).string(), 0);
  return true;
}

bool VideoPlayer::PrepareStream(const std::string& address, float from) {
  if (!Web::IsWebAddress(address)) return false;
  Open(address, from);
  return true;
}

void VideoPlayer::Open(std::string source, float from) {
  Unload();
  source_ = std::move(source);
  decoder_ = std::make_unique<VideoDecoder>(source_);
  sound_.emplace();
  time_ = 0;
  moving_ = true;
  if (from > 0) MoveTo(from);
}

RoutineOf<bool> VideoPlayer::Preparation() {
  // The wait also ends when a failure or a caller unloads the video, and then gives false.
  while (decoder_ && !prepared_) {
    co_await NextFrame();
    // A hidden player gets no updates, and must come to an outcome all the same.
    if (!IsLive()) Poll();
  }
  co_return prepared_;
}

void VideoPlayer::Unload() {
  decoder_.reset();
  sound_.reset();
  prepared_ = playing_ = false;
}

void VideoPlayer::Play() {
  if (!prepared_ || playing_) return;
  if (decoder_->CurrentStatus().ended) MoveTo(0);
  playing_ = true;
  OnStartedPlaying();
}

void VideoPlayer::Pause() {
  playing_ = false;
  if (sound_) sound_->Pause();
}

void VideoPlayer::Seek(float seconds) {
  if (prepared_) MoveTo(std::clamp<double>(seconds, 0, duration_));
}

void VideoPlayer::MoveTo(double time) {
  decoder_->Seek(time);
  // A new stream, so that sound queued for the old place does not follow the jump.
  sound_.emplace();
  time_ = time;
  moving_ = true;
}

void VideoPlayer::OnUpdate() {
  Poll();
  // Poll may have dropped the decoder. That clears playing_ too, so this return keeps the lines
  // below off a null pointer.
  if (!playing_) return;
  const VideoDecoder::Status status = decoder_->CurrentStatus();
  if (status.ended) return Pause();
  // time_ stands still as well, so late data delays the video instead of skipping a part.
  if (moving_ || !status.hasData || Engine::I().IsInBackground()) return sound_->Pause();
  time_ += Time::RealDelta();
  if (const auto picture = decoder_->TakePicture(time_)) Show(picture->size, picture->rgba);
  sound_->Append(decoder_->TakeSound(time_ + kSoundLead));
  sound_->Play(volume);
}

void VideoPlayer::Poll() {
  if (!decoder_) return;
  const VideoDecoder::Status status = decoder_->CurrentStatus();
  // Only at time 0 does an end without pictures count as a failure. A video of 60 seconds opened
  // at 90 still becomes prepared, and Play then starts it over.
  const bool empty = status.ended && !prepared_ && time_ == 0;
  if (!status.error.empty() || empty) {
    Log::Error("Cannot play the video {}: {}", source_, empty ? "it has no pictures" : status.error);
    // Before the event, so that a video opened by a handler is not dropped here.
    Unload();
    return OnFailed();
  }
  if (!moving_ || !(status.hasData || status.ended)) return;
  if (const auto picture = decoder_->TakeNextPicture()) Show(picture->size, picture->rgba);
  duration_ = status.duration;
  moving_ = false;
  prepared_ = true;
}

void VideoPlayer::Show(PixelSize size, std::span<const std::uint8_t> rgba) {
  Sprite& screen = Object().Require<RawImage>().sprite;
  if (!screen || screen.Size() != Vec2(size.width, size.height))
    screen = Sprite::Blank(size.width, size.height);
  screen.SetPixels(rgba, size.width * 4);
}
