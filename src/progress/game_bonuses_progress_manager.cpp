/*
 * Keeps two counts: the stars earned, which are stored in the profile, and how many of them the
 * map has shown. The gap between them is what ShowNewStars announces and then closes.
 */
#include "progress/game_bonuses_progress_manager.h"

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"

namespace {

constexpr float kShowDelay = 0.4f;
constexpr int kChestOpened = -1;

}  // namespace

void GameBonusesProgressManager::DoAwake() {
  PlayerProfileManager::I().OnProfileChanged.Subscribe(this, &GameBonusesProgressManager::Load);
  Load();
}

void GameBonusesProgressManager::Load() {
  if (!PlayerProfileManager::I().GetCurrentProfile()) return;
  // Both counts start equal, so stars from an earlier run are not announced as new.
  CountStars = LastCountStars = std::clamp(UserData::I().GetEarnedStars(), 0, kChestStars);
  LastPassedLevel = UserData::I().GetBonusLastLevelPassed();
}

void GameBonusesProgressManager::Store(int countStars, int levelNumber) {
  CountStars = countStars;
  LastPassedLevel = levelNumber;
  UserData::I().SetEarnedStars(countStars);
  UserData::I().SetBonusLastLevelPassed(levelNumber);
}

void GameBonusesProgressManager::AddStars(int countStars, int levelNumber) {
  // With 4 stars, 3 more make 5. If 4 were shown, the event then gives slot 4 and one star.
  Store(std::clamp(CountStars + countStars, 0, kChestStars), levelNumber);
}

void GameBonusesProgressManager::OnMapLoaded() {
  CallAfter(kShowDelay, [this] { ShowNewStars(); });
}

void GameBonusesProgressManager::ShowNewStars() {
  // With nobody listening the gap stays open, and the stars wait for another call.
  if (LastCountStars >= CountStars || LastPassedLevel <= 0 || !OnStarsToShow.HasSubscribers()) return;
  OnStarsToShow(LastCountStars, CountStars - LastCountStars, LastPassedLevel);
  LastCountStars = CountStars;
}

void GameBonusesProgressManager::ClearOnUse() {
  // Left at 5, it would hide the stars earned for the next chest.
  LastCountStars = 0;
  Store(0, kChestOpened);
  OnCleared();
}

void GameBonusesProgressManager::CheatFill() {
  AddStars(kChestStars, 1);
  ShowNewStars();
}
