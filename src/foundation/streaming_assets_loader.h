#pragma once

#include <string>

#include "platform/gfx/sprite.h"
#include "platform/scene/routine.h"

// Awaited reads of the game data folder. Each ends in a later frame.
namespace StreamingAssetsLoader {

// Empty when the file cannot be read.
RoutineOf<std::string> GetText(std::string path);
// The whole picture, its pivot in the middle and one pixel to a unit. When it cannot be read, an error is
// logged and the sprite is empty.
RoutineOf<Sprite> GetSprite(std::string path);
// A bare picture is a sprite too.
inline RoutineOf<Sprite> GetTexture2D(std::string path) { return GetSprite(std::move(path)); }

}  // namespace StreamingAssetsLoader
