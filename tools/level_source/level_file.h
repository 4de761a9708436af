#pragma once

#include <string>

#include "level_source/source.h"

namespace levels {

// The text of the game's "Level.txt". Throws when the layout is faulty or an id names nothing.
std::string LevelFile(const Source& source);

}  // namespace levels
