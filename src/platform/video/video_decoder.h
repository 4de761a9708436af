#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/texture.h"

// Reads and decodes one video on a thread of its own, a little ahead of where it is shown. No call waits for
// that thread, not even the destructor.
class VideoDecoder {
 public:
  // Rows of RGBA bytes from the top.
  struct Picture {
    double time = 0;
    PixelSize size;
    std::vector<std::uint8_t> rgba;
  };

  struct Status {
    // Whether there is anything yet to show or to hear.
    bool hasData = false;
    // Whether all has been decoded and taken.
    bool ended = false;
    double duration = 0;
    // Why decoding has stopped; given once all that came before has been taken.
    std::string error;
  };

  // `source` is the full path of a file, or an http or https address.
  explicit VideoDecoder(std::string source);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  Status CurrentStatus() const;
  // Drops what is decoded and goes on from that time.
  void Seek(double time);
  // The last of the pictures that are due by that time. Earlier ones are dropped.
  std::optional<Picture> TakePicture(double time);
  // The earliest picture, whenever it is due.
  std::optional<Picture> TakeNextPicture();
  // The sound up to that time, left and right in turn, at the mixer's rate.
  std::vector<std::int16_t> TakeSound(double time);

 private:
  struct Exchange;
  class Worker;

  std::shared_ptr<Exchange> exchange_;
};
