/*
 * Carries a gathering job from the action table to the payout. OnCreate loads cost, gain and time;
 * Use sends each character through WorkTogether, and only the last one reaches Complete. Derived
 * kinds replace Complete and build it from the same helpers: Reward for the score,
 * ReportTaskUnlessGathered for tasks and Announce to close the job.
 */
#include "objects/resources/normal_resource_object.h"

#include "platform/anim/particles.h"
#include "progress/slot_utils.h"

namespace {

// Cuts the last two characters, whatever they are: "act_take_wood01" becomes "act_take_wood". A
// key shorter than two gives an empty result instead of wrapping below zero.
std::string_view WithoutNumber(std::string_view key) {
  return key.substr(0, std::max<size_t>(key.size(), 2) - 2);
}

bool IsGathering(std::string_view key) {
  key = WithoutNumber(key);
  return key == "act_take_food" || key == "act_take_wood" || key == "act_take_stone" ||
         key == "act_take_gold";
}

}  // namespace

void NormalResourceObject::Describe(Fields& fields) {
  BaseResourceObject::Describe(fields);
  FIELDS(IsObstacle, resourceType);
  OPTIONAL_FIELDS(effectTrace);
}

void NormalResourceObject::OnCreate() {
  BaseResourceObject::OnCreate();
  GetPlayerAction();
}

void NormalResourceObject::GetPlayerAction() {
  const std::optional<PlayerAction> action = ReadAction(RowKey());
  // With no row, the cost, gain and time stay as they were.
  if (!action) return;
  SetCost(action->NeedResources);
  // A row's gain replaces the whole list; a row without one keeps the resources from the scene.
  if (action->GetResources) Resources = {*action->GetResources};
  DurationWork = action->Duration;
}

// The tool's prize value multiplies the step, so a value of 1.5 makes each second count as one and
// a half. Objects of type None get no tool bonus.
float NormalResourceObject::DeltaTimeWork() const {
  const float step = BaseResourceObject::DeltaTimeWork();
  switch (resourceType) {
    case ObjectResourceType::Wood:
      return step * SlotUtils::GetSlotPrizeValue(SlotPrizeType::Axe);
    case ObjectResourceType::Hole:
      return step * SlotUtils::GetSlotPrizeValue(SlotPrizeType::Shovel);
    case ObjectResourceType::Stone:
      return step * SlotUtils::GetSlotPrizeValue(SlotPrizeType::Pickaxe);
    case ObjectResourceType::None:
      break;
  }
  return step;
}

void NormalResourceObject::SetActiveTrace(bool value) {
  if (!Alive(effectTrace)) return;
  if (!value) return effectTrace->Stop();
  // Drops what is left of an earlier trail before a new one starts.
  effectTrace->Clear();
  effectTrace->Play();
}

std::optional<BaseInObject::Tooltip> NormalResourceObject::GetTooltip() const {
  // Heaps of all sizes share a title.
  const bool isHeap = IsGathering(KeyAction) || WithoutNumber(KeyAction) == "act_take_tooth";
  return TooltipOf(isHeap ? WithoutNumber(KeyAction) : KeyAction);
}

std::optional<BaseInObject::Tooltip> NormalResourceObject::TooltipOf(std::string_view actionKey) const {
  if (!Available || !Clickable || !CanBeUsed()) return std::nullopt;
  return Tooltip{TitleOf(actionKey), Resources};
}

Routine NormalResourceObject::Use(Handover callback) {
  if (!co_await WorkTogether()) co_return;
  // Kinds that do not play the end effect early get it here, once, from the last character.
  if (!PlaysEndEffectEarly()) PlayOnEndUse();
  Complete(callback);
}

RoutineOf<bool> NormalResourceObject::WorkTogether() {
  co_await WaitForCrew();
  co_await RunTimer(
      {.duration = DurationWork, .bar = WorkBar(DurationWork), .endEffect = PlaysEndEffectEarly()});
  co_return CountOff();
}

void NormalResourceObject::Complete(const Handover& callback) {
  Reward();
  callback(Resources);
  node->IsFree = true;
  // Complete hands over and frees the node first, then removes the object.
  Object().Destroy();
  ReportTaskUnlessGathered();
  Announce();
}

void NormalResourceObject::Reward() {
  if (IsObstacle) AdvanceAward("award_obstacles");
  // An obstacle that costs 2 units and yields 3 scores for 5; anything else with the same numbers
  // scores for 3.
  AddScore(kPointsPerUnit * (Units(Resources) + (IsObstacle ? Units(RequiredResources) : 0)));
}

void NormalResourceObject::ReportTaskUnlessGathered() {
  if (!IsGathering(KeyAction)) ReportTask(KeyAction);
}

void NormalResourceObject::Announce() {
  OnDestroyed(node);
  DisablePin();
  ResetWork();
}
