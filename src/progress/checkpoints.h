#pragma once

#include <functional>

#include "platform/scene/owner.h"

// Calls `save` at the moments when progress that is only in memory must reach the profile: a scene is left,
// the game goes to the background, or another profile is about to become current.
void SaveAtCheckpoints(const Owner* keeper, const std::function<void()>& save);
