#pragma once

#include "data/slot_prize_type.h"

// What the tool points won at the slot machine are worth.
namespace SlotUtils {

inline constexpr int kTopLevel = 5;
inline constexpr int kFirstLevelCost = 9;
inline constexpr int kCostStep = 3;
inline constexpr int kPercentPerLevel = 5;

struct ToolProgress {
  int level = 0;
  int remaining = 0;  // The points towards the next level.
  int nextCost = kFirstLevelCost;
};

ToolProgress ProgressOf(int points);
// The speed factor that the current profile has from a tool, from 1 to 1.25.
float GetSlotPrizeValue(SlotPrizeType prizeType);

}  // namespace SlotUtils
