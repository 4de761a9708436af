/*
 * Runs one bonus through its cycle: Charge() fills it frame by frame, Activate() empties the
 * charge and starts the run, and RunDown() counts the run to its end. The two frame methods
 * exclude each other through active_. Boosters are looked up at each call, so the limits can shift
 * in mid-cycle.
 */
#include "level/level_bonus.h"

#include "progress/game_bonuses_manager.h"
#include "shell/audio_wrapper.h"

namespace {

// With both boosters, a 60 second cooldown becomes 54 and a 10 second run becomes 11.
constexpr float kBoostedCooldown = 0.9f;
constexpr float kBoostedDuration = 1.1f;

}  // namespace

void LevelBonus::Describe(Fields& fields) {
  FIELDS(cooldown_, duration_);
  OPTIONAL_FIELDS(bar);
}

float LevelBonus::Cooldown() const {
  const bool boosted = GameBonusesManager::I().BonuseIsActive(GameBonus::GameBonusTypes::LevelBonusCooldown);
  return boosted ? cooldown_ * kBoostedCooldown : cooldown_;
}

float LevelBonus::Duration() const {
  const bool boosted = GameBonusesManager::I().BonuseIsActive(GameBonus::GameBonusTypes::LevelBonusDuration);
  return boosted ? duration_ * kBoostedDuration : duration_;
}

void LevelBonus::AddCharge(float share) {
  const float cooldown = Cooldown();
  // With a cooldown of 40, a share of 0.25 adds 10 seconds; a negative share cannot go below
  // empty.
  charge_ = std::clamp(charge_ + share * cooldown, 0.0f, cooldown);
}

bool LevelBonus::Charge() {
  if (!Need || active_) return false;
  const float cooldown = Cooldown();
  charge_ = std::min(charge_ + Time::Delta(), cooldown);
  OnCharging(charge_, cooldown);
  const bool full = charge_ >= cooldown;
  // lastAvailable_ lets the event and the sound through only in the frame when the bar becomes
  // full, while the return value stays true on later frames.
  if (full && !lastAvailable_) {
    OnFilled();
    AudioWrapper::I().PlaySfx("bonus_ready");
  }
  lastAvailable_ = full;
  return full;
}

void LevelBonus::Activate() {
  charge_ = 0;
  active_ = true;
  remaining_ = Duration();
  lastAvailable_ = false;
  OnActivated();
}

bool LevelBonus::RunDown() {
  if (!active_) return false;
  const float duration = Duration();
  remaining_ = std::clamp(remaining_ - Time::Delta(), 0.0f, duration);
  OnSpending(remaining_, duration);
  // Clearing the flag here makes the true result come once per run; the next call stops at the
  // first line.
  active_ = remaining_ > 0;
  return !active_;
}
