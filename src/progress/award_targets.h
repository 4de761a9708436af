#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The ten awards, and the count that wins each of their tiers.
namespace AwardTargets {

// The trophy for winning them all. It has no targets and no counter.
inline constexpr std::string_view kCollectorKey = "award_collector";

// In ascending order. Throws std::invalid_argument for an unknown key.
std::span<const int> GetTargets(std::string_view key);
std::vector<std::string> GetTargetKeys();

}  // namespace AwardTargets
