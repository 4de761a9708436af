#pragma once

#include <optional>

#include "level_planner/puzzle.h"

namespace planning {

// A moment from which the level can no longer be won.
struct DeadEnd {
  std::vector<std::string> steps;  // the orders that lead there from the start, fewest first
  Goods stock{};
  bool unlimited[kGoods]{};  // goods that a source now gives for ever
  std::string why;           // what stands in the way of each thing left, in words
};

struct Proof {
  size_t states = 0;
  size_t deadEnds = 0;
  // The dead end that the fewest orders reach.
  std::optional<DeadEnd> nearest;
};

// Follows every sequence of orders that the level's economy allows, leaving time aside: whatever grows or
// charges is waited for, and a bonus bar is always full again in the end. Throws when more than `mostStates`
// moments differ.
Proof FindDeadEnds(const Puzzle& puzzle, size_t mostStates);

}  // namespace planning
