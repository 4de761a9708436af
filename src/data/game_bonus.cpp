/*
 * Makes the text keys of boosters and extends running ones.
 */
#include "data/game_bonus.h"

#include <algorithm>

#include "foundation/numbers.h"
#include "platform/names.h"

std::string GameBonus::NameKey(GameBonusTypes type) { return "game_bonus_" + LowerCase(EnumName(type)); }

void GameBonus::AddDuration(int duration) {
  const int extended = std::min(SaturatingAdd(TimeDown, duration), MAX_DURATION);
  // With 1500 seconds left, adding 600 leaves 1800 and raises Duration by 300, so PassedTime stays
  // the same.
  Duration = SaturatingAdd(Duration, extended - TimeDown);
  TimeDown = extended;
}
