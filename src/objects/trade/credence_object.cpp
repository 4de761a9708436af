/*
 * Lights a shrine by work and lets it burn out by itself. Use() waits for the work and then starts
 * Fire() as a routine of its own, so the job ends while the flame still burns.
 */
#include "objects/trade/credence_object.h"

#include "platform/anim/particles.h"

void CredenceObject::Describe(Fields& fields) {
  NormalResourceObject::Describe(fields);
  FIELDS(CredenceType, BonusResourcesAmount, MarketPermanentBonus, fireEffects, fireBarPrefab, workKey);
}

void CredenceObject::OnCreate() {
  NormalResourceObject::OnCreate();
  if (const std::optional<PlayerAction> burning = ReadAction(workKey)) durationFire_ = burning->Duration;
}

void CredenceObject::SetIsFire(bool isFire) {
  // Comes before the assignment because the event promises the old state in IsFire(), and is
  // skipped if nothing changes.
  if (isFire != isFire_) OnCredenceStateChanged(this);
  for (Particles* fire : fireEffects) isFire ? fire->Play() : fire->Stop();
  isFire_ = isFire;
  CheckShouldPing();
}

Routine CredenceObject::Use(Handover) {
  co_await RunTimer({.duration = DurationWork, .bar = WorkBar(DurationWork)});
  if (!isFire_) StartRoutine(Fire());
  ReportTask(KeyAction);
  SendedCharacters.clear();
  PlayOnEndUse();
}

Routine CredenceObject::Fire() {
  SetIsFire(true);
  HudBar* bar = NeedsBar(durationFire_) ? Bar(fireBar_, fireBarPrefab) : nullptr;
  co_await RunTimer({.duration = durationFire_, .bar = bar, .drains = true});
  SetIsFire(false);
}
