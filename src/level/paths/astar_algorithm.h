#pragma once

#include <functional>
#include <vector>

#include "level/paths/graph.h"

// Searches over the nodes' own edges. A path includes both of its ends; an empty one means there is no way.
class AstarAlgorithm {
 public:
  // The shortest path whose inner nodes are all free.
  static NodePath CalculatePath(Node* start, Node* end);
  // The shortest path whatever stands on it, keeping off the `visited` nodes.
  static NodePath CalculatePathWithoutBlock(Node* start, Node* end, const NodePath& visited = {});
  static bool PathIsFree(Node* start, Node* end) { return !CalculatePath(start, end).empty(); }

  // Every path without a repeated node. Their number grows exponentially with the loops of the graph.
  static std::vector<NodePath> CalculateAllPaths(Node* start, Node* end);
  // The inner nodes of all such paths that keep to `passable` nodes, found in linear time.
  static std::vector<Node*> NodesBetween(Node* start, Node* end, const std::function<bool(Node*)>& passable);

  static float GetHeuristicPathLength(const Node* from, const Node* to);
};
