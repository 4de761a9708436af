/*
 * Holds the award targets in one constant table, searched by key; the spans it gives out point
 * into that table and stay valid for the whole run.
 */
#include "progress/award_targets.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

struct Row {
  std::string_view key;
  std::array<int, 3> targets;
  size_t tiers = 3;
};

constexpr std::array kTargets = {
    Row{"award_builder", {10, 50, 100}}, Row{"award_food", {50, 750, 1500}},
    Row{"award_gold", {50, 500, 1000}},  Row{"award_obstacles", {5, 200, 500}},
    Row{"award_reader", {7}, 1},         Row{"award_stars", {5, 25, 60}},
    Row{"award_stone", {20, 500, 1000}}, Row{"award_trader", {5, 150, 250}},
    Row{"award_victory", {5, 25, 50}},   Row{"award_wood", {30, 750, 1500}},
};

}  // namespace

std::span<const int> AwardTargets::GetTargets(std::string_view key) {
  const auto row = std::ranges::find(kTargets, key, &Row::key);
  if (row == kTargets.end()) throw std::invalid_argument("unknow target, key: " + std::string(key));
  // The reader award has one tier, and the rest of its array is zeros. Cut off here, they cannot
  // pass for targets that a count of 0 already meets.
  return std::span(row->targets).first(row->tiers);
}

std::vector<std::string> AwardTargets::GetTargetKeys() {
  std::vector<std::string> keys;
  for (const Row& row : kTargets) keys.emplace_back(row.key);
  return keys;
}
