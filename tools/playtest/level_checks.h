#pragma once

#include "level_source/source.h"
#include "playtest/player.h"

// What the HUD covers in the window as it is: its panels, and those that a strip along an edge holds, each
// with the box around all that it shows (the stars that hang below the clock too).
std::vector<std::pair<std::string, Rect>> HudPanels();

// These log an error for each fault that they find.

// Of a level that has just started: nothing to tap, nor an upgrade arrow, lies under the HUD of a 4:3 or a
// 21:9 window, and nothing to tap lies out of a 4:3 view or over another thing.
void CheckLevelInPlay(Player& player, const levels::Source& source);
// Of a level with a tutorial, once its first hint shows: orders given close together, taps on things whose
// way is blocked or that cost too much, and a tooltip, leave no notice, hint, tooltip or pop-up over another.
// `picture` is called at the most crowded moment.
void CheckNoticesApart(Player& player, int number, const levels::Source& source,
                       const std::function<void(std::string_view)>& picture);
// Of a level that has been loaded: every portal has exactly one mirror. The game plays a lone one, alone.
void CheckPortalPairs();
// No two levels share their roads, and the finished campaign uses every kind of object. Throws if not.
void CheckCampaign(const EngineOptions& options);
