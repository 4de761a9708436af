#pragma once

#include <filesystem>

#include "playtest/player.h"

// Runs a script of docs/playtest.md. Pictures go below `pictureFolder`, and are skipped when that is empty.
void RunScript(const std::filesystem::path& file, const EngineOptions& options,
               const std::filesystem::path& pictureFolder);
