#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Graph;
class Node;

// An undirected link between two nodes.
struct Edge {
  Node* From = nullptr;
  Node* To = nullptr;

  bool IsIncident(const Node* node) const { return node == From || node == To; }
  Node* OtherNode(const Node* node) const { return node == From ? To : node == To ? From : nullptr; }
  std::string ToString() const;
};

// A place that characters walk through, unless a level object occupies it.
class Node {
 public:
  explicit Node(glm::vec2 position) : Position(position) {}

  // Both nodes must be in the graph. Nodes that are joined already stay joined once.
  static Edge Connect(Node* node1, Node* node2, const Graph& graph);
  static void Disconnect(Edge edge);

  std::vector<Node*> IncidentNodes() const;
  const std::vector<Edge>& IncidentEdges() const { return Edges; }
  bool IncidentNodesExist() const { return !Edges.empty(); }
  std::string ToString() const;

  glm::vec2 Position;
  bool IsFree = true;
  std::vector<Edge> Edges;
};

using NodePath = std::vector<Node*>;

// The roads of a level.
class Graph {
 public:
  using Key = std::pair<float, float>;

  // A node that lives as long as the graph does, and is not yet part of it.
  Node* MakeNode(glm::vec2 position) { return &store_.emplace_back(position); }

  // Throws when its position is taken.
  void AddNode(Node* node);
  // Adds whichever of the two has a new position, and joins them.
  Edge AddNode(Node* from, Node* to);
  void RemoveNode(Node* node);

  std::map<Key, Node*> Nodes;

 private:
  std::deque<Node> store_;
};
