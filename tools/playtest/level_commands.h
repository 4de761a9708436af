#pragma once

#include <filesystem>

#include "platform/engine.h"

namespace CLI {
class App;
}

// Adds `levels`, `careless` and `solve`. They read `options` when they run.
void AddLevelCommands(CLI::App& app, const EngineOptions& options, const std::filesystem::path& sourceFolder);
