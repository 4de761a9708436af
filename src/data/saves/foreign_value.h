#pragma once

#include <memory>

#include "data/saves/nrbf.h"

// A value as it stood in a save file, with the graph that its nodes live in.
struct ForeignValue {
  std::shared_ptr<const nrbf::Graph> graph;
  nrbf::Value value;
};
