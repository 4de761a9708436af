#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gfx/texture.h"

// The game's typeface, regular and bold: measures of characters, which do not depend on the window, and a
// cache of their pictures at the sizes that have been drawn.
class Fonts {
 public:
  struct GlyphKey {
    char32_t code = 0;
    bool bold = false;
    int size = 0;     // Pixels to the em.
    int outline = 0;  // Pixels; above 0 it is the outline alone.
  };

  // A white picture of a character. `left` and `top` lead from the pen to its corner, y up.
  struct Glyph {
    Texture* page = nullptr;  // Null for a character with no ink.
    PixelRect area;
    int left = 0;
    int top = 0;
  };

  Fonts();
  ~Fonts();

  // How far the character moves the pen, in ems.
  float Advance(char32_t code, bool bold);
  bool Has(char32_t code, bool bold);

  const Glyph& Picture(GlyphKey key);
  // Empties the picture cache when it has grown large. Call it between frames.
  void Trim();
  int RasterisedCount() const { return rasterisedCount_; }

 private:
  struct Face;

  Face& FaceOf(bool bold);
  Glyph Rasterise(GlyphKey key);
  PixelRect Reserve(int width, int height);

  std::array<std::unique_ptr<Face>, 2> faces_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  PixelRect shelf_;  // The row of the last page that is being filled; `x` is its first free column.
  int rasterisedCount_ = 0;
};
