/*
 * Finds routes over the graph in two ways. Search is an A* whose two public callers differ only in
 * which nodes may be entered. CollectPaths lists every simple path by backtracking, while
 * BlockFinder gets just the nodes on such paths from one depth-first walk.
 */
#include "level/paths/astar_algorithm.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <set>
#include <unordered_map>

namespace {

// The best known way to one node.
struct AstarNode {
  Node* node;
  const AstarNode* CameFrom;
  float PathLengthFromStart;
  float HeuristicEstimatePathLength;
  size_t order;  // of discovery, which settles ties

  float EstimateFullPathLength() const { return PathLengthFromStart + HeuristicEstimatePathLength; }
};

// The set treats records that compare equal as one, so without the order a second node with the
// same estimate would be lost.
struct MorePromising {
  bool operator()(const AstarNode* a, const AstarNode* b) const {
    return std::pair(a->EstimateFullPathLength(), a->order) <
           std::pair(b->EstimateFullPathLength(), b->order);
  }
};

NodePath GetPathForNode(const AstarNode* record) {
  NodePath path;
  for (; record; record = record->CameFrom) path.push_back(record->node);
  std::ranges::reverse(path);
  return path;
}

// The start is never put to mayEnter, so a character may set out from an occupied node. Equal ends
// give a path of one node.
NodePath Search(Node* start, Node* end, const std::function<bool(Node*)>& mayEnter) {
  if (!start || !end) return {};
  const auto distance = AstarAlgorithm::GetHeuristicPathLength;
  // Records point at each other and the open set points at them; this works because unordered_map
  // keeps its elements in place when it grows.
  std::unordered_map<Node*, AstarNode> records{{start, {start, nullptr, 0, distance(start, end), 0}}};
  std::set<AstarNode*, MorePromising> open{&records.at(start)};
  while (!open.empty()) {
    const AstarNode* current = open.extract(open.begin()).value();
    // Edge lengths and estimates are both straight distances, so an estimate never exceeds the
    // real remainder, and the first arrival is the shortest.
    if (current->node == end) return GetPathForNode(current);
    for (const Edge& edge : current->node->Edges) {
      Node* next = edge.OtherNode(current->node);
      if (!mayEnter(next)) continue;
      const float length = current->PathLengthFromStart + distance(current->node, next);
      const auto [entry, isNew] =
          records.emplace(next, AstarNode{next, current, length, distance(next, end), records.size()});
      AstarNode& record = entry->second;
      // The record must leave the set before its length changes, since the set is sorted by it. If
      // 10 replaces a known 12, it is erased, updated and inserted again; a node already expanded
      // stays as it is.
      if (!isNew && (record.PathLengthFromStart <= length || !open.erase(&record))) continue;
      record.CameFrom = current;
      record.PathLengthFromStart = length;
      open.insert(&record);
    }
  }
  return {};
}

// One path is shared by the whole recursion, so each call must pop the node that it pushed.
void CollectPaths(Node* node, Node* end, NodePath& path, std::vector<NodePath>& paths) {
  path.push_back(node);
  if (node == end) {
    paths.push_back(path);
  } else {
    for (Node* next : node->IncidentNodes())
      if (std::ranges::find(path, next) == path.end()) CollectPaths(next, end, path, paths);
  }
  path.pop_back();
}

// A node lies on a simple path between two ends exactly when it is in the biconnected block that an extra
// edge between those ends would belong to. The walk starts over that edge and drops every other block it
// closes.
class BlockFinder {
 public:
  BlockFinder(Node* start, const std::function<bool(Node*)>& passable)
      : passable_(passable), depths_{{start, 0}} {}

  // Returns the least depth that the node or anything below it has an edge to.
  int Visit(Node* node, int depth) {
    // The start is preset to depth 0 and the end is visited at 1, which plays the part of the
    // extra edge.
    int low = depths_[node] = depth;
    for (Node* next : node->IncidentNodes()) {
      if (const auto seen = depths_.find(next); seen != depths_.end()) {
        low = std::min(low, seen->second);
      } else if (passable_(next)) {
        const size_t mark = block.size();
        block.push_back(next);
        const int below = Visit(next, depth + 1);
        // Nothing below reaches above this node, so that branch is cut off again. A dead end at
        // depth 3 sees only its parent at 2 and returns 2; as 2 >= 2, it is dropped.
        if (below >= depth) block.resize(mark);
        low = std::min(low, below);
      }
    }
    return low;
  }

  std::vector<Node*> block;

 private:
  const std::function<bool(Node*)>& passable_;
  std::unordered_map<Node*, int> depths_;
};

}  // namespace

NodePath AstarAlgorithm::CalculatePath(Node* start, Node* end) {
  // The end is exempt because an object usually occupies it.
  return Search(start, end, [end](Node* node) { return node == end || node->IsFree; });
}

NodePath AstarAlgorithm::CalculatePathWithoutBlock(Node* start, Node* end, const NodePath& visited) {
  return Search(start, end, [&](Node* node) { return std::ranges::find(visited, node) == visited.end(); });
}

std::vector<NodePath> AstarAlgorithm::CalculateAllPaths(Node* start, Node* end) {
  NodePath path;
  std::vector<NodePath> paths;
  CollectPaths(start, end, path, paths);
  return paths;
}

std::vector<Node*> AstarAlgorithm::NodesBetween(Node* start, Node* end,
                                                const std::function<bool(Node*)>& passable) {
  BlockFinder finder(start, passable);
  if (start != end) finder.Visit(end, 1);
  return finder.block;
}

float AstarAlgorithm::GetHeuristicPathLength(const Node* from, const Node* to) {
  return glm::distance(from->Position, to->Position);
}
