#pragma once

#include <filesystem>

#include "level_source/source.h"
#include "playtest/level_player.h"

// Plays a level with its tutorial as a newcomer does: whatever a hint points at is tapped the moment the hint
// shows, however far off it is, and the walkthrough does the rest. Throws when such a tap is refused, when a
// hint comes after the player had already acted on what it names, when the hints are not all seen in order
// (a quick player may have ordered a thing before its hint, which is then passed over), or when one of the
// first levels gives less than three stars. A level without a tutorial is passed over.
void PlayLesson(Player& player, int number, const levels::Source& source,
                const std::filesystem::path& pictureFolder, Pace pace);
