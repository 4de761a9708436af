#pragma once

#include "level_planner/puzzle.h"

// The level in play as the planner sees it. Everybody should be at home. What grows is taken to have just
// begun.
planning::Puzzle SurveyLevel(float tapGap);
