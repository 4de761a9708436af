/*
 * Builds 500 small random graphs from a fixed seed and checks the shortest path and the set of
 * nodes between two ends against a full listing of paths.
 */
#include "level/paths/astar_algorithm.h"
#include "platform/scene/random.h"

// Listing every simple path is slow but plainly right, so it judges the searches.
TEST(Paths, TheSearchesAgreeWithListingEveryPath) {
  RandomStream dice(7);
  const auto free = [](Node* node) { return node->IsFree; };
  const auto length = [](const NodePath& path) {
    float sum = 0;
    for (size_t i = 1; i < path.size(); ++i)
      sum += AstarAlgorithm::GetHeuristicPathLength(path[i - 1], path[i]);
    return sum;
  };
  for (int round = 0; round < 500; ++round) {
    Graph graph;
    NodePath nodes;
    for (int i = 0; i < 9; ++i) {
      // The steps of 40 keep any two nodes apart, so a length of 0 can only mean that no free path
      // was found.
      nodes.push_back(graph.MakeNode({i * 40, dice.Range(0, 300)}));
      nodes[i]->IsFree = dice.Value() > 0.2f;
      for (int other = 0; other < i; ++other)
        if (dice.Value() < 0.3f) graph.AddNode(nodes[i], nodes[other]);
    }
    std::set<Node*> between;
    float shortest = 0;
    for (const NodePath& path : AstarAlgorithm::CalculateAllPaths(nodes[0], nodes[8])) {
      // Only the inner nodes have to be free. The ends may be blocked, and a direct link has no
      // inner nodes, so it passes.
      if (!std::all_of(path.begin() + 1, path.end() - 1, free)) continue;
      between.insert(path.begin() + 1, path.end() - 1);
      if (shortest == 0 || length(path) < shortest) shortest = length(path);
    }
    ASSERT_NEAR(length(AstarAlgorithm::CalculatePath(nodes[0], nodes[8])), shortest, 0.01f) << round;
    ASSERT_THAT(AstarAlgorithm::NodesBetween(nodes[0], nodes[8], free),
                testing::UnorderedElementsAreArray(between))
        << round;
  }
}
