#pragma once

#include "platform/engine.h"

namespace CLI {
class App;
}

// Adds the commands that put the game through kills, faulty disks and damaged data.
void AddMishapCommands(CLI::App& app, const EngineOptions& options);
