#pragma once

#include <string_view>

#include "platform/gfx/texture.h"

// Decodes a PNG file row by row into a smaller picture, so that the whole picture is never held. Each pixel
// is the mean of those it covers, its colour weighted by their opacity. Null when the file is damaged or
// interlaced.
Surface DecodePngSmaller(std::string_view bytes, float scale, bool& opaque);
