/*
 * Runs an object through two phases that share Use(): the first job sets it up, and later ones
 * empty it. SetUp() swaps the cost and starts Filling(), which then runs beside Use() and works
 * with it through isFull_: Filling() sets the flag, and Use() clears it to let the next round
 * begin.
 */
#include "objects/resources/renewable_object.h"

void RenewableObject::Describe(Fields& fields) {
  NormalResourceObject::Describe(fields);
  FIELDS(takeWorkPrefab);
}

void RenewableObject::OnCreate() {
  NormalResourceObject::OnCreate();
  // Must be saved before SetCost() puts the set-up cost in its place; SetUp() brings it back.
  takeNeedResources_ = RequiredResources;
  if (const std::optional<PlayerAction> action = ReadAction(setUpKey_)) {
    SetCost(action->NeedResources);
    setUpDuration_ = action->Duration;
  }
  if (isSetUp_) SetUp(false);
  UpdateSprite();
}

std::optional<BaseInObject::Tooltip> RenewableObject::GetTooltip() const {
  if (!Available) return std::nullopt;
  return Tooltip{TitleOf(isSetUp_ ? KeyAction : setUpKey_), Resources};
}

void RenewableObject::SetUp(bool byWork) {
  isSetUp_ = true;
  SetCost(takeNeedResources_);
  StartRoutine(Filling());
  OnSetUp(byWork);
}

// Fills, waits to be emptied, and fills again for as long as the object lives.
Routine RenewableObject::Filling() {
  for (;;) {
    co_await Until([this] { return !isFull_ && MayFill(); });
    HudBar* bar = NeedsBar(fillDuration_) ? Bar(takeWorkBar_, takeWorkPrefab) : nullptr;
    co_await RunTimer({.duration = fillDuration_, .bar = bar, .isWork = false});
    isFull_ = true;
    UpdateSprite();
    CheckShouldPing();
    OnFilled();
  }
}

Routine RenewableObject::Use(Handover callback) {
  if (isSetUp_) {
    co_await Seconds(DurationWork);
    OnTaken(callback);
    ReportTask(KeyAction);
    isFull_ = false;
    AddScore(kPointsPerUnit * Units(Resources));
  } else {
    co_await RunTimer({.duration = setUpDuration_, .bar = WorkBar(setUpDuration_)});
    // A second call to SetUp() would leave two Filling() loops running.
    if (!isSetUp_) SetUp(true);
    ReportTask(setUpKey_);
  }
  UpdateSprite();
  SendedCharacters.clear();
  PlayOnEndUse();
}
