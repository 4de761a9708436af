#pragma once

#include "platform/engine.h"

namespace CLI {
class App;
}

// Adds `dead-ends`, which proves that no order strands a level.
void AddDeadEndCommand(CLI::App& app, const EngineOptions& options);
