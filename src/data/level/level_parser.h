#pragma once

#include <string>
#include <string_view>

#include "data/level/level.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/routine.h"

// Reads levels from the game data folder.
namespace LevelParser {

// Whether there is a file for it, sound or not.
bool Exists(int numLevel);
// The level's record, which is read once and then kept for the run: copy it to change it. Null, with an
// error in the log, when the file is missing or empty. A damaged file is logged and throws.
RoutineOf<const Level*> GetLevel(int numLevel);
// The picture behind the level, read anew each time; empty when it cannot be read.
RoutineOf<Sprite> GetLevelBack(int numLevel);
RoutineOf<std::string> GetJsonLevelAsync(int numLevel);

// The text of a level file as a record. Throws std::runtime_error when it is damaged.
Level Parse(std::string_view json);

}  // namespace LevelParser
