/*
 * Keeps the road graph, in which each link is stored in the Edges of both its nodes and Nodes
 * finds a node by its exact position. Nodes have to be registered before Connect will join them.
 */
#include "level/paths/graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

Graph::Key KeyOf(const Node* node) { return {node->Position.x, node->Position.y}; }

// Direction does not matter: A-B equals B-A. If b.From is not an end of a, OtherNode gives null,
// which matches no real node.
bool SameEnds(Edge a, Edge b) { return a.OtherNode(b.From) == b.To; }

}  // namespace

std::string Edge::ToString() const { return fmt::format("({} - {})", From->ToString(), To->ToString()); }

Edge Node::Connect(Node* node1, Node* node2, const Graph& graph) {
  if (!graph.Nodes.contains(KeyOf(node1)) || !graph.Nodes.contains(KeyOf(node2)))
    throw std::invalid_argument("only nodes of the graph can be joined");
  const Edge edge{node1, node2};
  for (Node* node : {node1, node2})
    if (std::ranges::none_of(node->Edges, [&](Edge other) { return SameEnds(edge, other); }))
      node->Edges.push_back(edge);
  return edge;
}

void Node::Disconnect(Edge edge) {
  for (Node* node : {edge.From, edge.To})
    std::erase_if(node->Edges, [&](Edge other) { return SameEnds(edge, other); });
}

std::vector<Node*> Node::IncidentNodes() const {
  std::vector<Node*> nodes;
  for (const Edge& edge : Edges) nodes.push_back(edge.OtherNode(this));
  return nodes;
}

std::string Node::ToString() const { return fmt::format("({}, {})", Position.x, Position.y); }

void Graph::AddNode(Node* node) {
  // emplace leaves an existing entry alone, so the node that was there first is still registered
  // after the throw.
  if (!Nodes.emplace(KeyOf(node), node).second)
    throw std::runtime_error("node with such position already exist");
}

Edge Graph::AddNode(Node* from, Node* to) {
  Nodes.emplace(KeyOf(from), from);
  Nodes.emplace(KeyOf(to), to);
  return Node::Connect(from, to, *this);
}

// Each Disconnect also shortens this node's own list, so the loop takes the last edge until none
// is left.
void Graph::RemoveNode(Node* node) {
  while (!node->Edges.empty()) Node::Disconnect(node->Edges.back());
  std::erase_if(Nodes, [&](const auto& entry) { return entry.second == node; });
}
