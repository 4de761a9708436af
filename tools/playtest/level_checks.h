#pragma once

#include "level_source/source.h"
#include "playtest/player.h"

// These log an error for each fault that they find.

// Of a level that has just started: nothing to tap lies under the HUD, out of view or over another thing.
void CheckLevelInPlay(Player& player, const levels::Source& source);
// No two levels share their roads, and the finished campaign uses every kind of object. Throws if not.
void CheckCampaign(const EngineOptions& options);
