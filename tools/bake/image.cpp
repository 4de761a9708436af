/*
 * Holds a picture as premultiplied pixels and lends that memory to cairo, librsvg, libpng and
 * libjpeg to draw, read and write. Drawing goes through cairo surfaces laid directly over the
 * pixels, so it changes them in place. Straight alpha appears only at the PNG border: loading
 * multiplies the colours by alpha, and saving divides them again in a copy. The byte orders given
 * to the codecs match the 32-bit ARGB words on a little-endian machine.
 */
#include "bake/image.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

// This one needs FILE declared before it.
#include <jpeglib.h>

namespace bake {
namespace {

constexpr int kLargestSide = 16384;
constexpr int kFineQuality = 90, kSmallQuality = 58;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The surface borrows the pixels, so the vector must outlive it and keep its size. The cast is
// there because cairo takes only writable bytes, though a surface used as a source is just read.
Surface SurfaceOver(const std::vector<uint32_t>& pixels, int width, int height) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
          cairo_surface_destroy};
}

// Adding 127 rounds to the nearest: a channel of 200 under alpha 128 becomes (25600 + 127) / 255 =
// 100.
uint32_t Premultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  uint32_t result = alpha << 24;
  for (int shift : {0, 8, 16}) result |= ((pixel >> shift & 255) * alpha + 127) / 255 << shift;
  return result;
}

// Undoes Premultiplied() up to rounding: 100 under alpha 128 comes back as (25500 + 64) / 128 =
// 199, not 200.
uint32_t Straight(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  // Alpha 0 would divide by zero, and at 255 both forms are the same.
  if (alpha == 0 || alpha == 255) return pixel;
  uint32_t result = alpha << 24;
  for (int shift : {0, 8, 16}) {
    // A channel above its alpha would pass 255 and spill into the next one, hence the limit.
    result |= std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  }
  return result;
}

// A clear pixel takes the colour of its most solid neighbour, or filtering would give edges a dark fringe.
uint32_t Bled(const Image& image, int x, int y) {
  // Alpha is the top byte, so the greatest word belongs to the most solid pixel. With no solid
  // neighbour the result stays 0.
  uint32_t strongest = 0;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.Height() - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.Width() - 1); ++column) {
      strongest = std::max(strongest, image.At(column, row));
    }
  }
  // The mask takes the alpha away again, so the pixel remains clear and carries only a colour.
  return Straight(strongest) & 0xffffff;
}

}  // namespace

Image::Image(int width, int height) : width_(width), height_(height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    Fail("a picture cannot be {} by {} pixels", width, height);
  }
  pixels_.resize(static_cast<size_t>(width) * height);
}

Image Image::LoadPng(const Path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) Fail("{}: {}", file.string(), png.message);
  // Must be set between the two reads: the first finds the size, the second converts whatever the
  // file holds to this format.
  png.format = PNG_FORMAT_BGRA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr)) {
    Fail("{}: {}", file.string(), png.message);
  }
  for (uint32_t& pixel : image.pixels_) pixel = Premultiplied(pixel);
  return image;
}

Image Image::LoadJpeg(const Path& file, int shrink) {
  const std::string bytes = ReadFile(file);
  jpeg_decompress_struct jpeg{};
  jpeg_error_mgr errors{};
  // The standard handler ends the program on a fatal error, which is why the calls below have no
  // checks.
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&jpeg);
  // Only the address is taken, so `bytes` has to live until the last row is read.
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  // Reading the header resets the settings to defaults, so these come after it. Starting then
  // works out the output size, which the image needs.
  jpeg.scale_denom = shrink;
  // The decoder fills the alpha byte with 255, so the picture is opaque and needs no
  // premultiplying.
  jpeg.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&jpeg);
  Image image(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
  for (int y = 0; y < image.height_; ++y) {
    // Each row is decoded straight into its place in the image, without a buffer between.
    auto* row = reinterpret_cast<JSAMPROW>(&image.At(0, y));
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  jpeg_destroy_decompress(&jpeg);
  return image;
}

bool Image::IsOpaque() const {
  return std::ranges::all_of(pixels_, [](uint32_t pixel) { return pixel >> 24 == 255; });
}

void Image::DrawSvg(std::string_view document) {
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  const Surface surface = SurfaceOver(pixels_, width_, height_);
  const Painter painter(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  // If parsing failed, rendering is skipped, so `error` tells of whichever step went wrong.
  if (!svg || !rsvg_handle_render_document(svg.get(), painter.get(), &viewport, &error))
    Fail("{}", error->message);
}

void Image::Draw(const Image& other, int x, int y, double zoom) {
  // With zoom 2 at (10, 5), the other's pixel (3, 4) goes to (16, 13).
  Draw(other, {zoom, 0, 0, zoom, static_cast<double>(x), static_cast<double>(y)});
}

void Image::Draw(const Image& other, const std::array<double, 6>& matrix) {
  const Surface source = SurfaceOver(other.pixels_, other.width_, other.height_);
  const Surface surface = SurfaceOver(pixels_, width_, height_);
  const Painter painter(cairo_create(surface.get()), cairo_destroy);
  const cairo_matrix_t placing{matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5]};
  // Has to precede setting the source, because cairo fixes a source to the coordinates in force at
  // that moment.
  cairo_transform(painter.get(), &placing);
  cairo_set_source_surface(painter.get(), source.get(), 0, 0);
  cairo_paint(painter.get());
}

void Image::Stamp(const Image& other, const Placement& placement) {
  const Surface source = SurfaceOver(other.pixels_, other.width_, other.height_);
  const Surface surface = SurfaceOver(pixels_, width_, height_);
  const Painter painter(cairo_create(surface.get()), cairo_destroy);
  // Pixels go through these steps from last to first: the pivot moves to zero, then come zoom,
  // turn and shift. With pivot (10, 20), zoom 2, no turn and a place of (100, 50), pixel (15, 20)
  // lands on (110, 50).
  cairo_translate(painter.get(), placement.x, placement.y);
  cairo_rotate(painter.get(), placement.angle);
  cairo_scale(painter.get(), placement.zoom, placement.zoom);
  cairo_set_source_surface(painter.get(), source.get(), -placement.pivotX, -placement.pivotY);
  // The filter belongs to the source pattern, so it can be set only once the source is there.
  cairo_pattern_set_filter(cairo_get_source(painter.get()), CAIRO_FILTER_BILINEAR);
  cairo_paint(painter.get());
}

void Image::Save(const Path& file, Jpeg grade) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // Compared exactly, so ".JPG" would be written as PNG. The grade matters only for JPEG.
  if (file.extension() == ".jpg") {
    SaveJpeg(file, grade);
  } else {
    SavePng(file);
  }
}

void Image::SavePng(const Path& file) const {
  std::vector<uint32_t> straight;
  straight.reserve(pixels_.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x)
      straight.push_back(AlphaAt(x, y) ? Straight(At(x, y)) : Bled(*this, x, y));
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width_;
  png.height = height_;
  png.format = PNG_FORMAT_BGRA;
  // Trades a larger file for quicker compression.
  png.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&png, file.c_str(), 0, straight.data(), 0, nullptr)) {
    Fail("{}: {}", file.string(), png.message);
  }
}

void Image::SaveJpeg(const Path& file, Jpeg grade) const {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = width_;
  jpeg.image_height = height_;
  jpeg.input_components = 4;
  // The fourth byte is ignored. As colours are premultiplied, a translucent pixel comes out as if
  // it lay on black.
  jpeg.in_color_space = JCS_EXT_BGRX;
  // Derives the other settings from the input colour space, so it goes after that and before
  // quality and sampling.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, grade == Jpeg::Fine ? kFineQuality : kSmallQuality, TRUE);
  // Takes an extra pass to fit the Huffman tables to the picture, which makes the file smaller.
  jpeg.optimize_coding = grade == Jpeg::Small;
  // Colour at full resolution keeps thin outlines clean.
  if (grade == Jpeg::Fine) jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  for (size_t y = 0; y < jpeg.image_height; ++y) {
    auto* row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(&pixels_[y * width_]));
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // libjpeg allocates the buffer with malloc and may replace it as it grows, so it is taken over
  // only after compression has finished.
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, std::free);
  WriteFile(file, {reinterpret_cast<const char*>(bytes), size});
}

}  // namespace bake
