#include "platform/gfx/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/gfx/jpeg_reader.h"
#include "platform/gfx/png_reader.h"
#include "platform/log.h"

// A picture file's pixels, at the scale they are held.
struct DecodedPicture {
  Surface pixels;
  PixelSize size;
  float scale = 1;
  bool opaque = false;
};

namespace {

constexpr int kBytesPerPixel = 4;
constexpr std::uint32_t kLargestSide = 8192;
// Decoding is shared out to at most this many threads, which leaves cores for whatever else runs.
constexpr unsigned kMostDecoders = 4;
// How many bytes of decoded pixels may wait for their upload at once.
constexpr std::size_t kDecodingBudget = 40u << 20;
// A picture is held at a scale in eighths, and never below half: its pages are baked with a margin of two
// pixels, which must still keep neighbours apart.
constexpr float kScaleSteps = 8;
constexpr float kCoarsestScale = 0.5f;

std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<PixelSize> CheckedSize(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// Steps from segment to segment until the baseline, extended or progressive frame header.
std::optional<PixelSize> MeasureJpeg(std::string_view bytes) {
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
    const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker >= 0xc0 && marker <= 0xc2) {
      return CheckedSize(BigEndian(bytes.substr(at + 7, 2)), BigEndian(bytes.substr(at + 5, 2)));
    }
    at += marker == 0xff ? 1 : 2 + BigEndian(bytes.substr(at + 2, 2));
  }
  return std::nullopt;
}

bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xff\xd8"); }

// The scale at which a picture shows all that `density` screen pixels to one of its own can show.
float ScaleFor(float density) {
  if (density <= 0) return 1;
  // A window that swells as it opens asks a little more for a moment; a step in eight is not seen.
  constexpr float kSlack = 0.25f;
  return std::clamp(std::ceil(density * kScaleSteps - kSlack) / kScaleSteps, kCoarsestScale, 1.f);
}

Surface Scaled(Surface picture, float scale) {
  if (!picture || scale >= 1) return picture;
  const auto side = [scale](int pixels) { return std::max(1, static_cast<int>(std::ceil(pixels * scale))); };
  Surface smaller(
      SDL_CreateRGBSurfaceWithFormat(0, side(picture->w), side(picture->h), 32, SDL_PIXELFORMAT_RGBA32));
  if (!smaller || SDL_SoftStretchLinear(picture.get(), nullptr, smaller.get(), nullptr) != 0) return picture;
  return smaller;
}

// Touches nothing but its arguments, so that pictures can be decoded side by side.
DecodedPicture DecodeBytes(const std::string& bytes, float scale) {
  const std::optional<PixelSize> size = MeasurePicture(bytes);
  if (!size) return {};
  if (IsJpeg(bytes) && scale < 1) {
    Surface picture = DecodeJpeg(bytes, static_cast<int>(std::lround(scale * kScaleSteps)));
    if (!picture) return {};
    const float held = static_cast<float>(picture->w) / size->width;
    return {.pixels = std::move(picture), .size = *size, .scale = held, .opaque = true};
  }
  if (scale < 1) {
    bool opaque = false;
    if (Surface picture = DecodePngSmaller(bytes, scale, opaque)) {
      const float held = static_cast<float>(picture->w) / size->width;
      return {.pixels = std::move(picture), .size = *size, .scale = held, .opaque = opaque};
    }
  }
  Surface picture(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
  if (!picture) return {};
  const bool opaque =
      picture->format->Amask == 0 && !picture->format->palette && !SDL_HasColorKey(picture.get());
  // Most pages are decoded as RGBA already, and a copy of a whole page is costly.
  if (picture->format->format != SDL_PIXELFORMAT_RGBA32)
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!picture) return {};
  picture = Scaled(std::move(picture), scale);
  const float held = static_cast<float>(picture->w) / size->width;
  return {.pixels = std::move(picture), .size = *size, .scale = held, .opaque = opaque};
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

std::optional<PixelSize> MeasurePicture(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG") && bytes.size() >= 24) {
    return CheckedSize(BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4)));
  }
  // The decoder would fill a JPEG that is cut short with grey and say nothing, so look for its end mark.
  const bool wholeJpeg = bytes.starts_with("\xff\xd8") && bytes.rfind("\xff\xd9") != std::string_view::npos;
  return wholeJpeg ? MeasureJpeg(bytes) : std::nullopt;
}

Texture::Texture(std::string name, std::function<std::string()> read)
    : name_(std::move(name)), read_(std::move(read)) {}

Texture::Texture(PixelSize size)
    : pixels_(static_cast<std::size_t>(size.width) * size.height * kBytesPerPixel, 0xff), size_(size) {
  // White rather than black, so that filtering leaves no dark fringe around what is written.
  for (std::size_t alpha = 3; alpha < pixels_.size(); alpha += kBytesPerPixel) pixels_[alpha] = 0;
}

Texture::~Texture() { Release(); }

void Texture::Write(PixelRect area, std::span<const std::uint8_t> rgba, int pitch) {
  if (area.width <= 0 || area.height <= 0) return;
  const std::size_t rowBytes = static_cast<std::size_t>(area.width) * kBytesPerPixel;
  if (pixels_.empty() || area.x < 0 || area.y < 0 || area.x + area.width > size_.width ||
      area.y + area.height > size_.height || pitch < 0 ||
      rgba.size() < static_cast<std::size_t>(pitch) * (area.height - 1) + rowBytes) {
    throw std::invalid_argument("pixels do not fit their picture");
  }
  for (std::size_t row = 0; row < static_cast<std::size_t>(area.height); ++row) {
    std::copy_n(&rgba[row * pitch], rowBytes,
                &pixels_[((area.y + row) * size_.width + area.x) * kBytesPerPixel]);
  }
  firstStaleRow_ = endStaleRow_ == 0 ? area.y : std::min(firstStaleRow_, area.y);
  endStaleRow_ = std::max(endStaleRow_, area.y + area.height);
}

Surface Texture::Decode() {
  DecodedPicture decoded = DecodeBytes(read_ ? read_() : "", 1);
  opaque_ = decoded.opaque;
  return std::move(decoded.pixels);
}

void Texture::Need(float density) { needed_ = std::max(needed_, density); }

bool Texture::AwaitsDecoding(const std::shared_ptr<SDL_Renderer>& renderer) const {
  return read_ && !broken_ && !decoded_ && (renderer_ != renderer || ScaleFor(needed_) > held_);
}

void Texture::DecodeTogether(std::span<Texture* const> pages) {
  std::vector<Texture*> waiting;
  for (Texture* page : pages) {
    if (page->read_ && !page->decoded_ && std::ranges::count(waiting, page) == 0) waiting.push_back(page);
  }
  if (waiting.empty()) return;
  const auto scaleOf = [](const Texture* page) { return ScaleFor(page->needed_); };
  // The decoders start themselves on first use, which is not safe to do from several threads at once.
  static const bool started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
  (void)started;
  // The largest first, as far as the budget goes; the others wait to be decoded one by one as they are drawn.
  std::vector<std::pair<Texture*, std::string>> files;
  for (Texture* page : waiting) files.emplace_back(page, page->read_());
  // A picture is decoded straight at the scale it is held, and the budget counts it so.
  const auto area = [&](const std::pair<Texture*, std::string>& file) {
    const std::optional<PixelSize> size = MeasurePicture(file.second);
    const float scale = scaleOf(file.first);
    return size ? static_cast<std::size_t>(size->width * scale * size->height * scale) * kBytesPerPixel : 0;
  };
  std::ranges::sort(files, std::greater(), area);
  waiting.clear();
  std::vector<std::string> bytes;
  for (std::size_t total = 0; auto& entry : files) {
    auto& [page, file] = entry;
    total += area(entry);
    if (total > kDecodingBudget && waiting.size() >= 2) break;
    waiting.push_back(page);
    bytes.push_back(std::move(file));
  }
  files.clear();
  std::vector<DecodedPicture> decoded(waiting.size());
  std::atomic<size_t> next = 0;
  const auto decode = [&] {
    for (size_t i = next++; i < waiting.size(); i = next++) {
      decoded[i] = DecodeBytes(bytes[i], scaleOf(waiting[i]));
      std::string().swap(bytes[i]);
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < std::min<size_t>(waiting.size(), kMostDecoders); ++i) {
      helpers.emplace_back([&decode] {
        decode();
        // SDL keeps its error text per thread, and frees it only when told to on a thread it did not start.
        SDL_TLSCleanup();
      });
    }
    decode();
  }
  for (size_t i = 0; i < waiting.size(); ++i) {
    // A damaged one is left to Create, which tells of it.
    if (!decoded[i].pixels) continue;
    waiting[i]->decoded_ = std::make_unique<DecodedPicture>(std::move(decoded[i]));
  }
}

SDL_Texture* Texture::Upload(const std::shared_ptr<SDL_Renderer>& renderer) {
  used_ = true;
  // A picture that has come to be shown finer than it is held is decoded again, as fine as it is shown. Until
  // the next frame has decoded it, alongside any others, the coarser one stands in.
  if (handle_ && read_ && ScaleFor(needed_) > held_) {
    if (decoded_) {
      Release();
    } else {
      finerWanted_ = true;
    }
  }
  if (renderer_ != renderer && !broken_) {
    Release();
    renderer_ = renderer;
    try {
      Create();
    } catch (const std::exception& error) {
      broken_ = true;
      Log::Error("Cannot show the picture {}: {}", name_, error.what());
    }
  }
  if (handle_ && endStaleRow_ > 0) {
    const int pitch = size_.width * kBytesPerPixel;
    const SDL_Rect rows{0, firstStaleRow_, size_.width, endStaleRow_ - firstStaleRow_};
    SDL_UpdateTexture(handle_, &rows, &pixels_[static_cast<std::size_t>(rows.y) * pitch], pitch);
    endStaleRow_ = 0;
  }
  return handle_;
}

void Texture::Create() {
  Surface picture;
  if (read_) {
    DecodedPicture decoded = decoded_ ? std::move(*decoded_) : DecodeBytes(read_(), ScaleFor(needed_));
    decoded_.reset();
    picture = std::move(decoded.pixels);
    if (!picture) throw std::runtime_error("it is not a sound PNG or JPEG file");
    size_ = decoded.size;
    held_ = decoded.scale;
    opaque_ = decoded.opaque;
  }
  handle_ = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              picture ? picture->w : size_.width, picture ? picture->h : size_.height);
  if (!handle_) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
  if (picture) {
    SDL_UpdateTexture(handle_, nullptr, picture->pixels, picture->pitch);
  } else {
    firstStaleRow_ = 0;
    endStaleRow_ = size_.height;
  }
}

void Texture::Release() {
  if (handle_) SDL_DestroyTexture(std::exchange(handle_, nullptr));
  renderer_.reset();
}

bool Texture::TakeUsed() { return std::exchange(used_, false); }

bool Texture::TakeFinerWanted() { return std::exchange(finerWanted_, false); }
