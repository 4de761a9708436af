#pragma once

#include <cstdint>

#include "level_planner/puzzle.h"

namespace planning {

struct Solution {
  bool won = false;
  float time = 0;
  std::vector<std::string> steps;
  // Why it does not win.
  std::string obstacles;
};

// The best that so many tries find, by simulated annealing. The same seed gives the same answer.
Solution Search(const Puzzle& puzzle, int tries, uint64_t seed);

}  // namespace planning
