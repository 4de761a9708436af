#pragma once

#include <string>

// An amount of one kind of resource. Workers and the two heroes count as resources in costs.
struct Resource {
  enum class Types { Food, Stone, Wood, Gold, Worker, Duduze, Vozer, Gem };

  Resource() = default;
  Resource(Types type, int count) : Type(type), Count(count) {}

  std::string ToString() const;
  bool operator==(const Resource&) const = default;

  Types Type = Types::Food;
  int Count = 0;
};
