/*
 * Adds reports to cached copies of the awards and announces tiers from those copies. SaveAwards
 * later writes the ones that differ from the profile, so IsUnlocked and AllAwardsUnlocked lag
 * behind the events until then.
 */
#include "progress/award_handler.h"

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "foundation/numbers.h"
#include "progress/award_targets.h"
#include "progress/checkpoints.h"

void AwardHandler::DoAwake() {
  SaveAtCheckpoints(this, [this] { SaveAwards(); });
  // Apart from the saving, so that a failed write cannot carry one player's counts over to the next.
  PlayerProfileManager::I().OnProfileLeaving.Subscribe(this, [this] { cachedAward.clear(); });
}

void AwardHandler::UpdateAward(const std::string& key, int increaseValue) {
  // Comes first, so that an unknown key throws before it can enter the cache.
  const std::span<const int> targets = AwardTargets::GetTargets(key);
  Award& award = GetAward(key);
  const int before = award.Value;
  const int after = award.Value = SaturatingAdd(before, increaseValue);
  int tier = 0;
  for (const int target : targets) {
    ++tier;
    // Only a crossing counts. With targets 50, 500 and 1000, going from 40 to 600 announces tiers
    // 1 and 2, and going on to 700 announces nothing.
    if (before < target && after >= target) OnAwardUnlocked(key, tier, target);
  }
}

Award& AwardHandler::GetAward(const std::string& key) {
  if (const auto cached = cachedAward.find(key); cached != cachedAward.end()) return cached->second;
  // References into a map outlast later insertions, but not the clearing of the cache.
  return cachedAward[key] = UserData::I().GetAward(key);
}

bool AwardHandler::IsUnlocked(const std::string& key, int level) const {
  const std::span<const int> targets = AwardTargets::GetTargets(key);
  return level >= 1 && level <= std::ssize(targets) &&
         UserData::I().GetAward(key).Value >= targets[level - 1];
}

bool AwardHandler::AllAwardsUnlocked() const {
  return std::ranges::all_of(AwardTargets::GetTargetKeys(), [](const std::string& key) {
    // Targets ascend, so reaching the last one means that every tier is won.
    return UserData::I().GetAward(key).Value >= AwardTargets::GetTargets(key).back();
  });
}

void AwardHandler::SaveAwards() {
  for (const auto& [key, award] : cachedAward) {
    if (award != UserData::I().GetAward(key)) UserData::I().SaveAward(award);
  }
}

void AwardHandler::ClearCache() {
  SaveAwards();
  cachedAward.clear();
}
