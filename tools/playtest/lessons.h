#pragma once

#include <filesystem>

#include "level_source/source.h"
#include "playtest/player.h"

// Plays a level with its tutorial as a newcomer does: whatever a hint points at is tapped the moment the hint
// shows, however far off it is, and the walkthrough does the rest. Throws when such a tap is refused, when a
// hint comes after the player had already acted on what it names, or when the hints are not all seen in
// order. A level without a tutorial is passed over.
void PlayLesson(Player& player, int number, const levels::Source& source,
                const std::filesystem::path& pictureFolder);
