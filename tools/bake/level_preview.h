#pragma once

#include "bake/files.h"

namespace bake {

// Draws a level for its designer: the background with the things on it, the play area and a grid of places.
void DrawLevelPreview(const Path& level, const Path& content, const Path& output, bool grid);

}  // namespace bake
