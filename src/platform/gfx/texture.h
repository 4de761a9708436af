#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

inline std::uint8_t ColorByte(float part) {
  return static_cast<std::uint8_t>(std::lround(Clamp01(part) * 255));
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
struct DecodedPicture;

// The size that a PNG or JPEG file declares, without decoding it. Empty for other or oversized data.
std::optional<PixelSize> MeasurePicture(std::string_view bytes);

// A page of pixels. It reaches the graphics card only when it is first drawn, and can be released and
// brought back at any time.
class Texture {
 public:
  // A picture file whose bytes `read` supplies whenever they are needed.
  Texture(std::string name, std::function<std::string()> read);
  // Transparent RGBA pixels to be filled through Write.
  explicit Texture(PixelSize size);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Copies rows of RGBA bytes, `pitch` bytes apart, into a part of the page.
  void Write(PixelRect area, std::span<const std::uint8_t> rgba, int pitch);

  // The RGBA pixels of a picture file; null when it is damaged.
  Surface Decode();
  // Decodes these pictures side by side, ahead of the frame that first shows them. Reading their bytes
  // stays on this thread; only the decoding is shared out.
  static void DecodeTogether(std::span<Texture* const> pages);
  // It is a picture file that would be decoded to be drawn with `renderer`.
  bool AwaitsDecoding(const std::shared_ptr<SDL_Renderer>& renderer) const;
  // One of its pixels is about to cover `density` pixels of the screen. A picture file is held no finer than
  // its pixels have been shown so far, and decoded again when they come to be shown finer.
  void Need(float density);
  // Whether a picture has been drawn coarser than it was shown since this was last asked: the next frame
  // should decode the pictures that wait, as a scene's first frame does.
  static bool TakeFinerWanted();

  // The page on `renderer`, brought up to date; null when the picture cannot be decoded.
  SDL_Texture* Upload(const std::shared_ptr<SDL_Renderer>& renderer);
  void Release();
  bool IsLoaded() const { return handle_ != nullptr; }
  // Whether it has been drawn, or is about to be, since this was last asked.
  bool TakeUsed();
  void MarkUsed() { used_ = true; }

  // Both are known for a picture file only once it has been uploaded. The size is the file's, however finely
  // the picture is held.
  PixelSize Size() const { return size_; }
  // The share of its pixels that a picture file is held with, once it has been uploaded.
  float HeldScale() const { return held_; }
  bool IsOpaque() const { return opaque_; }

 private:
  void Create();

  std::string name_;
  std::function<std::string()> read_;
  std::vector<std::uint8_t> pixels_;
  PixelSize size_;
  int firstStaleRow_ = 0;
  int endStaleRow_ = 0;
  bool opaque_ = false;
  bool broken_ = false;
  bool used_ = false;
  // The most screen pixels that one of its pixels has covered, and the scale at which it is held.
  float needed_ = 0;
  float held_ = 1;
  // Decoded ahead, for the next Create.
  std::unique_ptr<DecodedPicture> decoded_;
  static inline bool finerWanted_ = false;
  // Keeps the renderer alive for as long as the handle needs it.
  std::shared_ptr<SDL_Renderer> renderer_;
  SDL_Texture* handle_ = nullptr;
};
