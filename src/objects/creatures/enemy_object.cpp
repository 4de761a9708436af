/*
 * Runs the fight with a creature, from its price to its fall. OnCreate takes the cost and the work
 * time from the action table, and Use waits for the crew, turns the figure, runs the timer and
 * lets the last character clear the road. The figure is cut loose before the object goes, so that
 * it can topple on its own.
 */
#include "objects/creatures/enemy_object.h"

#include "level/base_character.h"
#include "platform/anim/animator.h"
#include "progress/game_bonuses_manager.h"
#include "progress/slot_utils.h"

namespace {
constexpr float kFallTime = 1;
}  // namespace

void EnemyObject::Describe(Fields& fields) {
  BaseInObject::Describe(fields);
  FIELDS(enemyType, figure);
}

void EnemyObject::OnCreate() {
  BaseInObject::OnCreate();
  std::optional<PlayerAction> action = ReadAction(KeyAction);
  // Without a row in the table no cost is set and the work time stays at 5.
  if (!action) return;
  // The discount comes before SetCost, so the cost that is set already includes the bonus.
  UpdateRequiredResourcesWithBonus(action->NeedResources);
  SetCost(action->NeedResources);
  durationWork_ = action->Duration;
}

void EnemyObject::UpdateRequiredResourcesWithBonus(ResourceList& resources) {
  if (GameBonusesManager::I().BonuseIsActive(GameBonus::GameBonusTypes::EnemyCost)) Discount(resources);
}

float EnemyObject::DeltaTimeWork() const {
  return BaseInObject::DeltaTimeWork() * SlotUtils::GetSlotPrizeValue(SlotPrizeType::Sword);
}

std::optional<BaseInObject::Tooltip> EnemyObject::GetTooltip() const {
  if (!Available) return std::nullopt;
  return Tooltip{TitleOf(KeyAction)};
}

Routine EnemyObject::Use(Handover) {
  co_await WaitForCrew();
  if (!SendedCharacters.empty()) {
    // Faces the first character sent. With Flip off, one from the left gives a scale of -1 and one
    // from the right gives 1; with Flip on it is the other way round.
    const bool fromLeft = SendedCharacters.front()->Object().Position().x < Position().x;
    figure->SetScale({fromLeft == Flip ? 1 : -1, 1});
  }
  figure->Require<Animator>().SetBool("Attack", true);
  co_await RunTimer({.duration = durationWork_, .bar = WorkBar()});
  // Characters before the last leave here, so the score and the removal happen once.
  if (!CountOff()) co_return;
  node->IsFree = true;
  ReportTask(KeyAction);
  AdvanceAward("award_victory");
  AddScore(kPointsPerUnit * Units(RequiredResources));
  PlayOnEndUse();
  PlaySound(enemyType == EnemyTypes::Ghost ? "ghost_die" : "enemy_die");
  OnDestroyed(node);
  Fall();
  Object().Destroy();
  ResetWork();
}

// The figure outlives the object for as long as it takes to topple.
void EnemyObject::Fall() {
  // Read while the figure still has its parent: -1 under an object scaled 0.8 becomes -0.8 once it
  // stands alone.
  const Vec2 scale = figure->Scale() * Object().Scale();
  figure->SetParent(nullptr, true);
  figure->SetScale(scale);
  figure->Require<Animator>().Play("Fall", 0);
  figure->DestroyAfter(kFallTime);
}
