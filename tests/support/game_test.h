#pragma once

#include "app/game.h"
#include "support/test_run.h"

// Runs the whole game, with no scene until the test loads one.
using GameTest = TestRun<Game>;
