/*
 * Shrinks a PNG by averaging blocks of pixels while libpng hands over one row at a time.
 * DecodePngSmaller owns the libpng structs, the byte source and the Work buffers, and Read does
 * the decoding. A libpng error during it jumps to the setjmp in Read, which returns false, so the
 * structs are destroyed either way.
 */
#include "platform/gfx/png_reader.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

constexpr int kChannels = 4;

struct Source {
  std::string_view bytes;
  size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep into, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // Written as a subtraction, since `at` never passes the size, while a sum could wrap round.
  // png_error does not return.
  if (source->bytes.size() - source->at < count) png_error(png, "the file ends early");
  std::memcpy(into, source->bytes.data() + source->at, count);
  source->at += count;
}

[[noreturn]] void JumpBack(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void Silent(png_structp /*png*/, png_const_charp /*message*/) {}

// What the reading needs, kept outside the function that may be jumped back into.
struct Work {
  std::vector<png_byte> row;
  // 64 bits, because one opaque white pixel adds 65025 and 32 bits would overflow after some
  // 66,000 of them.
  std::vector<std::uint64_t> sums;  // Red, green and blue weighted by opacity, and opacity, per column.
  std::vector<int> column;          // Where each of the file's columns goes,
  std::vector<int> across;          // and how many go to each.
  Surface picture;
  bool opaque = false;
};

bool Read(png_structp png, png_infop info, float scale, Work& work) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  // Interlaced rows arrive in several passes, which a single run down the rows cannot average.
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
  // Asked before the conversions below, after which the info would report an alpha channel for
  // every file.
  work.opaque =
      (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const int width = static_cast<int>(png_get_image_width(png, info));
  const int height = static_cast<int>(png_get_image_height(png, info));
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * kChannels) return false;
  const int smallWidth = std::max(1, static_cast<int>(std::ceil(width * scale)));
  const int smallHeight = std::max(1, static_cast<int>(std::ceil(height * scale)));
  work.picture.reset(SDL_CreateRGBSurfaceWithFormat(0, smallWidth, smallHeight, 32, SDL_PIXELFORMAT_RGBA32));
  if (!work.picture) return false;
  work.row.resize(static_cast<size_t>(width) * kChannels);
  work.sums.resize(static_cast<size_t>(smallWidth) * kChannels);
  work.column.resize(width);
  work.across.assign(smallWidth, 0);
  for (int x = 0; x < width; ++x) {
    // Five columns into three go to 0, 0, 1, 1, 2, so `across` becomes 2, 2, 1.
    work.column[x] = static_cast<int>(std::int64_t{x} * smallWidth / width);
    ++work.across[work.column[x]];
  }
  for (int y = 0, from = 0; y < smallHeight; ++y) {
    // The last `to` equals the height, so every row of the file is read: five rows into three give
    // bounds of 1, 3 and 5.
    const int first = from, to = static_cast<int>(std::int64_t{y + 1} * height / smallHeight);
    std::ranges::fill(work.sums, 0);
    for (; from < to; ++from) {
      png_read_row(png, work.row.data(), nullptr);
      for (int x = 0; x < width; ++x) {
        const png_byte* pixel = &work.row[static_cast<size_t>(x) * kChannels];
        std::uint64_t* sum = &work.sums[static_cast<size_t>(work.column[x]) * kChannels];
        for (int part = 0; part < 3; ++part) sum[part] += std::uint64_t{pixel[part]} * pixel[3];
        sum[3] += pixel[3];
      }
    }
    auto* out =
        static_cast<std::uint8_t*>(work.picture->pixels) + static_cast<size_t>(y) * work.picture->pitch;
    for (int x = 0; x < smallWidth; ++x) {
      const std::uint64_t* sum = &work.sums[static_cast<size_t>(x) * kChannels];
      const auto count = static_cast<std::uint64_t>(std::max(1, to - first) * std::max(1, work.across[x]));
      // An opaque red pixel beside a clear one gives red 65025 / 255 = 255 and opacity (255 + 1) /
      // 2 = 128: the clear one thins the result without darkening it.
      for (int part = 0; part < 3; ++part) out[x * kChannels + part] = sum[3] ? sum[part] / sum[3] : 0;
      out[x * kChannels + 3] = static_cast<std::uint8_t>((sum[3] + count / 2) / count);
    }
  }
  return true;
}

}  // namespace

Surface DecodePngSmaller(std::string_view bytes, float scale, bool& opaque) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, Silent);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  Source source{bytes};
  png_set_read_fn(png, &source, ReadBytes);
  Work work;
  const bool read = info && Read(png, info, scale, work);
  png_destroy_read_struct(&png, &info, nullptr);
  // A jump may have left the picture half filled.
  if (!read) work.picture.reset();
  opaque = work.opaque;
  return std::move(work.picture);
}
