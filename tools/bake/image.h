#pragma once

#include <array>
#include <cstdint>

#include "bake/files.h"

namespace bake {

// Where a picture's pivot goes, and how the picture is enlarged and turned (in radians) about it.
struct Placement {
  double pivotX = 0, pivotY = 0, x = 0, y = 0, zoom = 1, angle = 0;
};

// Pixels in memory, as premultiplied ARGB with the top row first. A new image is transparent.
class Image {
 public:
  // Small files take half the room, for pictures that are only glanced at.
  enum class Jpeg { Fine, Small };

  Image(int width, int height);
  static Image LoadPng(const Path& file);
  // Makes it 1, 2, 4 or 8 times smaller on the way. Only for files that the bake has written itself.
  static Image LoadJpeg(const Path& file, int shrink);

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  int AlphaAt(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
  bool IsOpaque() const;

  // Paints a whole SVG document over what is there, filling the image.
  void DrawSvg(std::string_view document);
  // Paints another image over what is there, with its top left corner at (x, y).
  void Draw(const Image& other, int x, int y, double zoom = 1);
  void Stamp(const Image& other, const Placement& placement);
  // The same through a matrix from the other's pixels to this one's: xx, yx, xy, yy, x0, y0.
  void Draw(const Image& other, const std::array<double, 6>& matrix);

  // JPEG for ".jpg", otherwise PNG with straight alpha. Makes the file's folders too.
  void Save(const Path& file, Jpeg grade = Jpeg::Fine) const;

 private:
  void SavePng(const Path& file) const;
  void SaveJpeg(const Path& file, Jpeg grade) const;

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

}  // namespace bake
