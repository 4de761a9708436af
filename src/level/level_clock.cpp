// How GameManager starts play, keeps the clock and the bonuses going, and finishes the level.

#include "data/user_data.h"
#include "hud/game_gui_manager.h"
#include "level/base_character.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/level_task_controller.h"
#include "level/level_task_ping_controller.h"
#include "objects/buildings/camp_object.h"
#include "platform/gfx/camera.h"
#include "platform/input/input.h"
#include "progress/award_handler.h"
#include "progress/game_bonuses_progress_manager.h"
#include "services/analytics_manager.h"
#include "shell/audio_wrapper.h"

namespace {

// The score for starting a bonus grows with its cooldown: one of 12.5 gives 125 points, and the
// cast in TryActiveBonus drops what is left of a point.
constexpr int kPointsPerCooldownSecond = 10;
// What starting one bonus costs each of the others.
constexpr float kLostChargeShare = 0.5f;

std::string NameOf(LevelBonus::Kind kind) { return std::string(EnumName(kind)); }

}  // namespace

void GameManager::SetIsPause(bool isPause) {
  isPause_ = isPause;
  // Resuming sets the scale to 1, whatever it was before the pause.
  Time::SetScale(isPause ? 0 : 1);
}

void GameManager::OnPanelStartOkClicked() {
  // Closing the panel does not start the clock; it lets OnUpdate take the next press as the start.
  // The pins begin to fade in at once and then hold, because PingEnable stays unset until
  // StartLevel.
  PanelStartClosed = true;
  LevelTaskPingController::I().StartPing();
  OnPanelStartClosed();
}

void GameManager::OnUpdate() {
  // GameStarted keeps later presses from starting a second pair of timer routines.
  if (!GameStarted && inited_ && PanelStartClosed && Service<Input>().PointerPressed()) StartLevel();
}

void GameManager::StartLevel() {
  LevelTaskPingController::I().PingEnable = true;
  OnLevelStarted(levelNumber_);
  StartRoutine(TimeGhanger());
  StartRoutine(BonusTimer());
  GameStarted = true;
}

Routine GameManager::TimeGhanger() {
  while (!GameIsEnd) {
    const int mode = UserData::I().GameMode();
    // In other modes time_ stands still, though listeners still hear it each frame.
    if (mode == UserData::kNormalMode || mode == UserData::kHardMode) {
      time_ += Time::Delta();
      OnTimeChanged(time_);
    }
    OnTimeChanged(time_);
    co_await NextFrame();
  }
}

Routine GameManager::BonusTimer() {
  using enum LevelBonus::Kind;
  while (!GameIsEnd) {
    // The four bonuses charge before any of them runs down. When the worker bonus runs out, it
    // gives back the place that TryActiveBonus added.
    for (const auto kind : {Resource, Speed, Worker, Work})
      if (Bonus(kind).Charge()) OnBonusCameAvailable(NameOf(kind));
    for (const auto kind : {Resource, Speed, Worker, Work})
      if (Bonus(kind).RunDown() && kind == Worker) AddWorkerPlaces(-1);
    co_await NextFrame();
  }
}

void GameManager::AddWorkerPlaces(int count) {
  // A negative count takes places back. The 1 from TryActiveBonus and the -1 from BonusTimer have
  // to stay paired, or the camp gains or loses a place for good.
  GameResourceManager::I().AdditionalCharacters += count;
  campObject()->UpdateWorkerIcons();
}

void GameManager::TryActiveBonus(LevelBonus::Kind kind) {
  LevelBonus& bonus = Bonus(kind);
  if (!bonus.CanActivate()) return;
  bonus.Activate();
  if (kind == LevelBonus::Kind::Worker) AddWorkerPlaces(1);
  OnBonusCameActive(NameOf(kind));
  AudioWrapper::I().PlaySfx("bonus_used");
  // The points appear at the bonus's bar; a bonus without one uses the screen's zero point.
  const Vec2 place = Camera::ScreenToWorld(bonus.bar ? bonus.bar->WorldPosition() : Vec2(0));
  AddScores(place, static_cast<int>(bonus.Cooldown() * kPointsPerCooldownSecond));
  // Comparing addresses spares the bonus just started.
  for (LevelBonus& other : bonuses_)
    if (&other != &bonus) other.AddCharge(-kLostChargeShare);
}

void GameManager::FillBonuses() {
  // Charge is counted as a share, so 1 is a whole one.
  for (LevelBonus& bonus : bonuses_) bonus.AddCharge(1);
}

void GameManager::AddFillBonusPrecent(float precent) {
  for (LevelBonus& bonus : bonuses_) {
    // Bonuses without Need get nothing here, whereas FillBonuses passes over none. A precent of 25
    // adds a charge of 0.25.
    if (!bonus.Need) continue;
    bonus.AddCharge(precent / 100);
    bonus.OnBoosted();
  }
}

void GameManager::OnTaskComplete() {
  AudioWrapper::I().PlaySfx("complete_task");
  // The task controller stores the new value before it raises this event, so AllTaskDone already
  // counts the task that has just ended.
  if (LevelTaskController::I().AllTaskDone()) DoFinishLevel(kStarsByTime);
}

int GameManager::StarsByTime() const {
  // The tightest limit is tested first, so the limits must not fall from LevelStar3 to LevelStar1.
  // With 60, 90 and 120, a time of 75 or exactly 90 gives two stars, and 121 gives none.
  return time_ <= LevelStar3 ? 3 : time_ <= LevelStar2 ? 2 : time_ <= LevelStar1 ? 1 : 0;
}

// One point for each whole second left: 63.5 of 100 gives 36, and a time past LevelTime gives 0.
int GameManager::TimeScore() const { return static_cast<int>(std::max(LevelTime - time_, 0.0f)); }

void GameManager::AddTimeScore() {
  const int amount = TimeScore();
  // The amount is fixed now, but scores_ is read when the callback runs, so points added in
  // between are kept.
  GameGUIManager::I().ShowEndPopupScores(timeBarPoint_->WorldPosition(), scoreRectTransform_->WorldPosition(),
                                         amount, [this, amount] { SetScores(scores_ + amount); });
}

void GameManager::DoFinishLevel(int stars) {
  if (GameIsEnd) return;
  const GameResourceManager& crew = GameResourceManager::I();
  for (BaseCharacter* worker : crew.Characters) worker->BeHappy();
  for (BaseCharacter* hero : {crew.Jason, crew.Vozer})
    if (hero) hero->BeHappy();
  campObject()->ReleaseWorkers();

  // The marker must become a real count before the three-star test and the save below.
  if (stars == kStarsByTime) stars = StarsByTime();
  UserData& profile = UserData::I();
  {
    // The celebration takes a while, and a player who leaves during it has still won. The win and the
    // three-star flag reach the file in one save with every count that the level has earned: a flag
    // without the count it guards would lose that count for good, since no replay can earn it again.
    const UserData::OneSave save;
    if (stars == 3 && !profile.GetLevel3StarsStatus(levelNumber_)) {
      AwardHandler::I().UpdateAward("award_stars", 1);
      profile.SaveLevel3StarsStatus(levelNumber_, true);
    }
    GameBonusesProgressManager::I().AddStars(stars, levelNumber_);
    // The time score goes into the saved total alone; scores_ is left as it was.
    profile.SaveLevelDump(levelNumber_, time_, true, stars, scores_ + TimeScore());
    AwardHandler::I().SaveAwards();
  }
  if (AnalyticsManager* analytics = AnalyticsManager::I()) analytics->LevelCompleted(levelNumber_, stars);
  OnLevelWasEnd(true);
  // Both timer routines leave their loops once they see this.
  GameIsEnd = true;
}

void GameManager::DoPassLevel(int stars) {
  if (!inited_ || GameIsEnd) return;
  // Without this, completing the last task would call OnTaskComplete and finish the level by the
  // old time, before the time for the wanted stars is set.
  LevelTaskController::I().OnTaskComplete.Unsubscribe(this);
  LevelTaskController::I().DoAllTasks();
  // The index is the number of stars, and each time falls just on the right side of its limit.
  // With LevelStar1 at 120, no stars gives 121 and one star gives 119. A count outside 0 to 3
  // leaves time_ alone.
  const float times[] = {LevelStar1 + 1, LevelStar1 - 1, LevelStar2 - 1, LevelStar3 - 1};
  if (stars >= 0 && stars < std::ssize(times)) time_ = times[stars];
  OnTimeChanged(time_);
  DoFinishLevel(stars);
}
