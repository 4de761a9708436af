#pragma once

#include <optional>
#include <vector>

#include "data/resource.h"

// One row of the action table: what an action costs, what it yields and how long it takes.
struct PlayerAction {
  std::vector<Resource> NeedResources;
  std::optional<Resource> GetResources;
  float Duration = 0;

  bool operator==(const PlayerAction&) const = default;
};
