/*
 * Registers the four progress components in a single call, so a new one has to be added to this
 * list.
 */
#include "progress/components.h"

#include "progress/award_handler.h"
#include "progress/game_bonuses_manager.h"
#include "progress/game_bonuses_progress_manager.h"
#include "progress/slot_income_manager.h"

void RegisterProgressComponents(ComponentRegistry& registry) {
  registry.Add<AwardHandler, GameBonusesManager, GameBonusesProgressManager, SlotIncomeManager>();
}
