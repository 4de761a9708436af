/*
 * Turns tool points into a level by paying rising costs one after another, and the level into a
 * speed factor.
 */
#include "progress/slot_utils.h"

#include "data/user_data.h"

SlotUtils::ToolProgress SlotUtils::ProgressOf(int points) {
  ToolProgress progress{.remaining = points};
  // 25 points pay 9 and 12, which gives level 2 with 4 left towards 15, and a factor of 1.1.
  while (progress.level < kTopLevel && progress.remaining >= progress.nextCost) {
    progress.remaining -= progress.nextCost;
    progress.nextCost += kCostStep;
    ++progress.level;
  }
  return progress;
}

float SlotUtils::GetSlotPrizeValue(SlotPrizeType prizeType) {
  const int level = ProgressOf(UserData::I().GetSlotPrizeValue(prizeType)).level;
  return static_cast<float>(100 + kPercentPerLevel * level) / 100;
}
