/*
 * Measures glyphs and draws them into shared texture pages. Advance and Has use a font kept at one
 * large size, while Picture rasterises each combination of code, size, outline and weight once and
 * remembers where it lies. Reserve fills the last page shelf by shelf and adds a page when it is
 * full. Trim throws all pictures away together once there are too many pages.
 */
#include "platform/gfx/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/io/files.h"

namespace {

// Measures come in whole pixels, so they are taken from a very large size.
constexpr int kMeasuringSize = 1024;
constexpr int kPageSide = 1024;
// Rasterise widens each picture by one pixel on every side; two pixels between neighbours keep
// those borders apart.
constexpr int kGap = 2;
constexpr std::size_t kMostPages = 12;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The font reads from `bytes` for as long as it is open, without a copy, so they must outlive it
// and stay in place.
Font OpenFont(const std::string& path, const std::string& bytes) {
  Font font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE,
                           kMeasuringSize),
            TTF_CloseFont);
  if (!font) throw std::runtime_error("cannot open the font " + path + ": " + TTF_GetError());
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

std::uint8_t* PixelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y * surface.pitch + x * 4);
}

// The smallest part of a white RGBA surface that holds all its ink.
SDL_Rect InkOf(const SDL_Surface& surface) {
  // Starts empty, and a union with an empty rectangle is just the other one. A glyph without ink,
  // such as a space, leaves the width at 0.
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      if (PixelAt(surface, x, y)[3] != 0) SDL_UnionRect(&ink, &pixel, &ink);
    }
  }
  return ink;
}

}  // namespace

struct Fonts::Face {
  Face(std::string path, std::string file)
      : path(std::move(path)), bytes(std::move(file)), measuring(OpenFont(this->path, bytes)) {}

  std::string path;
  // Declared before both fonts, so it is destroyed after them.
  std::string bytes;
  Font measuring;
  // Opened by the first Rasterise. It changes size and outline all the time, which must not touch
  // the measuring font.
  Font drawing{nullptr, TTF_CloseFont};
  // As a share of the font size: 512 pixels at size 1024 is 0.5, or 10 at size 20.
  std::unordered_map<char32_t, float> advances;
};

Fonts::Fonts() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start fonts: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // The fonts must be closed before the library shuts down; left to the members' own end, they
  // would close after it.
  faces_ = {};
  TTF_Quit();
}

Fonts::Face& Fonts::FaceOf(bool bold) {
  auto& face = faces_[bold ? 1 : 0];
  if (!face) {
    const std::string path = bold ? "Fonts/Bold.ttf" : "Fonts/Regular.ttf";
    auto file = Files::ReadData(path);
    if (!file) throw std::runtime_error("the font " + path + " is missing");
    face = std::make_unique<Face>(path, std::move(*file));
  }
  return *face;
}

float Fonts::Advance(char32_t code, bool bold) {
  Face& face = FaceOf(bold);
  auto [entry, added] = face.advances.try_emplace(code);
  if (added) {
    // Stays 0 when the font cannot measure the glyph, and that 0 is remembered too.
    int advance = 0;
    TTF_GlyphMetrics32(face.measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

bool Fonts::Has(char32_t code, bool bold) {
  return TTF_GlyphIsProvided32(FaceOf(bold).measuring.get(), code);
}

const Fonts::Glyph& Fonts::Picture(GlyphKey key) {
  // The code takes the top 32 bits, the size bits 16 to 31, the outline bits 1 to 15 and bold bit
  // 0. A size of 65536 or an outline of 32768 would spill into the next field and mix up glyphs.
  const std::uint64_t packed = std::uint64_t{key.code} << 32 | static_cast<std::uint64_t>(key.size) << 16 |
                               static_cast<std::uint64_t>(key.outline) << 1 | std::uint64_t{key.bold};
  auto found = glyphs_.find(packed);
  // Empty results are kept as well, so a blank glyph is not rasterised again. The reference holds
  // until Trim.
  if (found == glyphs_.end()) found = glyphs_.emplace(packed, Rasterise(key)).first;
  return found->second;
}

Fonts::Glyph Fonts::Rasterise(GlyphKey key) {
  ++rasterisedCount_;
  Face& face = FaceOf(key.bold);
  if (!face.drawing) face.drawing = OpenFont(face.path, face.bytes);
  TTF_Font* font = face.drawing.get();
  TTF_SetFontSize(font, key.size);
  TTF_SetFontOutline(font, key.outline);
  Surface surface(TTF_RenderGlyph32_Blended(font, key.code, {0xff, 0xff, 0xff, 0xff}));
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return {};
  const SDL_Rect ink = InkOf(*surface);
  // With a gap on both sides, a page holds at most 1020 pixels each way.
  if (ink.w == 0 || std::max(ink.w, ink.h) > kPageSide - 2 * kGap) return {};

  const PixelRect area = Reserve(ink.w, ink.h);
  // Reserve always answers for the last page. The data starts at the ink's corner but keeps the
  // full surface's pitch, so each row steps over the pixels beside the ink.
  pages_.back()->Write(area, {PixelAt(*surface, ink.x, ink.y), PixelAt(*surface, 0, surface->h)},
                       surface->pitch);
  int leftmost = 0;
  TTF_GlyphMetrics32(font, key.code, &leftmost, nullptr, nullptr, nullptr, nullptr);
  // Ink left of the pen moves the pen right within the surface. With outline 2 and leftmost -3,
  // penX is 5; ink at x = 0 then gives a left offset of 0 - 5 - 1 = -6.
  const int penX = key.outline + std::max(0, -leftmost);
  // The ascent counts the outline twice, though only one of them lies above the pen.
  const int penY = TTF_FontAscent(font) - key.outline;
  // A transparent pixel all round lets the edges fade out when the picture is scaled.
  return {pages_.back().get(),
          {area.x - 1, area.y - 1, area.width + 2, area.height + 2},
          ink.x - penX - 1,
          penY - ink.y + 1};
}

// A 10x20 picture lands at (2, 2) and a 15x12 one beside it at (14, 2). The next shelf starts
// below the tallest, at y = 2 + 20 + 2 = 24.
PixelRect Fonts::Reserve(int width, int height) {
  if (shelf_.x + width + kGap > kPageSide) shelf_ = {kGap, shelf_.y + shelf_.height + kGap, 0, 0};
  if (pages_.empty() || shelf_.y + height + kGap > kPageSide) {
    pages_.push_back(std::make_unique<Texture>(PixelSize{kPageSide, kPageSide}));
    shelf_ = {kGap, kGap, 0, 0};
  }
  const PixelRect area{shelf_.x, shelf_.y, width, height};
  shelf_.x += width + kGap;
  shelf_.height = std::max(shelf_.height, height);
  return area;
}

void Fonts::Trim() {
  if (pages_.size() <= kMostPages) return;
  // Glyphs point into the pages, so both go together, and no picture handed out earlier may be
  // used afterwards. Reserve starts afresh when it finds no page.
  glyphs_.clear();
  pages_.clear();
}
