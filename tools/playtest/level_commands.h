#pragma once

#include <filesystem>

#include "level_source/source.h"
#include "platform/engine.h"

namespace CLI {
class App;
}

// Adds `levels`, `solve`, `careless` and `greedy`. They read `options` when they run.
void AddLevelCommands(CLI::App& app, const EngineOptions& options);

// The level sources by their numbers.
std::map<int, std::filesystem::path> LevelSources();
// Lets the game load a level from its source as that stands now, baked or not, by putting the level file into
// `overlay` and `overlay` before the other data folders.
void LayOverBake(EngineOptions& options, const std::filesystem::path& overlay, int number,
                 const levels::Source& source);
// Boots every level, and checks what can be tapped, that no two share their roads, and that all kinds are
// used.
void CheckLevels(const EngineOptions& options);
// A picture of every level before its first order.
void ShootLevels(const EngineOptions& options, const std::filesystem::path& folder);
