#pragma once

#include "bake/files.h"

namespace bake {

// Draws a sheet's sprites (all, when `only` is empty) side by side on grass, each with its box, pivot and
// name, and prints what looks wrong with them.
void DrawContactSheet(const Path& file, const Path& output, double zoom,
                      const std::vector<std::string>& only);

}  // namespace bake
