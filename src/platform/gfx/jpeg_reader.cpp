#include "platform/gfx/jpeg_reader.h"

#include <SDL.h>
// jpeglib.h needs the standard types declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>

namespace {

// The library's own way out of an error is to end the program; this one jumps back to the reader instead.
struct ErrorExit {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr reader) {
  std::longjmp(reinterpret_cast<ErrorExit*>(reader->err)->back, 1);
}

void Silent(j_common_ptr /*reader*/) {}

// Nothing that needs its destructor may live in here, since an error jumps straight out of it.
bool Read(jpeg_decompress_struct& reader, ErrorExit& error, std::string_view bytes, int eighths,
          SDL_Surface*& picture) {
  reader.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpBack;
  error.manager.output_message = Silent;
  if (setjmp(error.back)) return false;
  jpeg_create_decompress(&reader);
  jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&reader, TRUE) != JPEG_HEADER_OK) return false;
  reader.scale_num = static_cast<unsigned>(eighths);
  reader.scale_denom = 8;
  reader.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&reader);
  picture =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(reader.output_width),
                                     static_cast<int>(reader.output_height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!picture) return false;
  while (reader.output_scanline < reader.output_height) {
    JSAMPROW row =
        static_cast<JSAMPROW>(picture->pixels) + static_cast<size_t>(reader.output_scanline) * picture->pitch;
    jpeg_read_scanlines(&reader, &row, 1);
  }
  jpeg_finish_decompress(&reader);
  return true;
}

}  // namespace

Surface DecodeJpeg(std::string_view bytes, int eighths) {
  jpeg_decompress_struct reader{};
  ErrorExit error{};
  SDL_Surface* picture = nullptr;
  const bool read = Read(reader, error, bytes, eighths, picture);
  jpeg_destroy_decompress(&reader);
  Surface result(picture);
  if (!read) result.reset();
  return result;
}
