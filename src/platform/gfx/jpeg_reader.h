#pragma once

#include <string_view>

#include "platform/gfx/texture.h"

// Decodes a JPEG file straight at a smaller size, which is quicker and needs no room for the whole picture.
// `eighths` is the scale in eighths, from 1 to 8. Null when the file is damaged.
Surface DecodeJpeg(std::string_view bytes, int eighths);
