/*
 * Trades a cost for a gain, again and again. OnCreate() takes both from the action and adds the
 * market bonus, Use() pays out and resets for the next order, and a locked stall answers the
 * pointer with a hint about its shrine.
 */
#include "objects/trade/market_place_object.h"

#include "hud/game_gui_manager.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/overseer_controller.h"
#include "objects/buildings/camp_object.h"
#include "progress/game_bonuses_manager.h"

namespace {
constexpr int kPointsPerGain = 20;
constexpr float kCostPopupDelay = 0.4f;
}  // namespace

void MarketPlaceObject::Describe(Fields& fields) {
  BaseInObject::Describe(fields);
  FIELDS(Resources, DurationWork);
  lock_.Describe(fields);
}

void MarketPlaceObject::OnCreate() {
  BaseInObject::OnCreate();
  const std::optional<PlayerAction> action = ReadAction(KeyAction);
  if (!action) return;
  SetCost(action->NeedResources);
  if (action->GetResources) Resources = {*action->GetResources};
  DurationWork = action->Duration;
  // The bonus is written into Resources itself, so the tooltip, the handover and the score all
  // include it. Each further call would add it again.
  UpdateResourcesWithBonus(Resources);
}

void MarketPlaceObject::UpdateResourcesWithBonus(ResourceList& resources) {
  if (!GameBonusesManager::I().BonuseIsActive(GameBonus::GameBonusTypes::Market)) return;
  // Adds one to each entry whatever its size: 5 and 1 become 6 and 2.
  for (Resource& entry : resources) ++entry.Count;
}

std::optional<BaseInObject::Tooltip> MarketPlaceObject::GetTooltip() const {
  // A locked stall shows its tooltip only if a path leads to it from the camp.
  if (!Available || (IsBlock() && !OverseerController::PathExist(GameManager::I().campObject()->node, node)))
    return std::nullopt;
  return Tooltip{TitleOf(KeyAction), Resources};
}

void MarketPlaceObject::OnPointerEnter(const PointerEvent& event) {
  if (Available && IsBlock()) return GameGUIManager::I().ShowNeedCredence(this);
  BaseInObject::OnPointerEnter(event);
}

Routine MarketPlaceObject::Use(Handover callback) {
  co_await RunTimer({.duration = DurationWork});
  callback(Resources);
  AdvanceAward("award_trader");
  PlayOnEndUse();
  AddScore(kPointsPerGain * Units(Resources));
  ResetWork();
  --OrderCounts;
  CallAfter(kCostPopupDelay, [this] {
    GameGUIManager::I().ShowPopupResources(Position(), GameResourceManager::ChangeSign(RequiredResources));
  });
}
