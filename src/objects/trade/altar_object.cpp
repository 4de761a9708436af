/*
 * Turns the renewable cycle into an altar: waking it by work earns 50 points, and emptying a full
 * one adds 100 to the bonus fill.
 */
#include "objects/trade/altar_object.h"

#include "level/game_manager.h"

namespace {
constexpr int kPointsForWaking = 50;
}  // namespace

void AltarObject::Describe(Fields& fields) {
  RenewableObject::Describe(fields);
  FIELDS(notActivatedSprite, activatedSprite, sign, energy);
  fields.Field("activateKeyAction", setUpKey_);
  fields.Field("isActivated", isSetUp_);
  fields.Field("DurationReady", fillDuration_);
}

void AltarObject::UpdateSprite() {
  // Asleep it shows neither child, while charging the sign, and once charged the energy.
  sign->SetActive(IsActivated() && !IsReady());
  energy->SetActive(IsReady());
  SetSprite(IsActivated() ? activatedSprite : notActivatedSprite);
}

bool AltarObject::MayFill() const { return GameManager::I().GameStarted; }

void AltarObject::OnSetUp(bool byWork) {
  if (byWork) AddScore(kPointsForWaking);
}

void AltarObject::OnTaken(const Handover&) { GameManager::I().AddFillBonusPrecent(100); }
