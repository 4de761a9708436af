#include "progress/slot_income_manager.h"

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"

void SlotIncomeManager::OnUpdate() {
  if (timeDown < incomeDuration) {
    timeDown += Time::Delta();
  } else if (PlayerProfileManager::I().GetCurrentProfile()) {
    // First, so that a save that fails does not pay again in every frame.
    timeDown = 0;
    UserData::I().AddSlotPrizeValue(SlotPrizeType::Gem, kIncome);
    OnIncome();
  }
}
