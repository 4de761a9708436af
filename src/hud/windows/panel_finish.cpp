/*
 * Fills the result window, reveals the earned stars one after another, and leads on to the map or
 * back into the level. OnEnable starts the reveal and raises IsFinishPanel in GameManager; both
 * buttons lower it again once they have asked TransitionManager for the next scene.
 */
#include "hud/windows/panel_finish.h"

#include "data/user_data.h"
#include "foundation/strings.h"
#include "hud/windows/panel_pause.h"
#include "level/game_manager.h"
#include "platform/anim/particles.h"
#include "platform/ui/text.h"
#include "shell/transition_manager.h"

namespace {

constexpr float kFirstStarDelay = 0.5f;
constexpr float kStarInterval = 0.1f;

std::string MinutesAndSeconds(float time) {
  // Rounding to whole milliseconds comes first, so 59.9996 counts as 60 seconds, and the integer
  // division then drops the rest: 59.9 gives 59.
  return Strings::MinutesAndSeconds(static_cast<int>(std::lround(time * 1000.0) / 1000));
}

}  // namespace

void PanelFinish::Describe(Fields& fields) {
  FIELDS(timeBlock, relaxBlock, timeText, bestTimeText, scoreText, bestScoreText, stars, explosions);
  ACTION(OnButtonContinueClicked);
  ACTION(OnButtonRestartClicked);
}

void PanelFinish::OnEnable() {
  const bool relaxed = UserData::I().GameMode() == UserData::kRelaxMode;
  timeBlock->SetActive(!relaxed);
  relaxBlock->SetActive(relaxed);
  GameManager::I().IsFinishPanel = true;
  StartRoutine(ShowStars());
}

void PanelFinish::Init(int earnedStars, float time, float bestTime, int score, int bestScore) {
  countStars = earnedStars;
  timeText->text = MinutesAndSeconds(time);
  bestTimeText->text = MinutesAndSeconds(bestTime);
  scoreText->text = std::to_string(score);
  bestScoreText->text = std::to_string(bestScore);
}

Routine PanelFinish::ShowStars() {
  // countStars is read after this wait, so Init may still follow OnEnable as long as it runs
  // within the delay.
  co_await Seconds(kFirstStarDelay);
  for (int i = 0; i < countStars; ++i) {
    // at() throws when countStars exceeds either list, so both need an entry for every star that
    // can be earned.
    stars.at(i)->SetActive(true);
    explosions.at(i)->Object().SetActive(true);
    co_await Seconds(kStarInterval);
  }
}

void PanelFinish::OnButtonContinueClicked() {
  const int level = GameManager::I().LevelNumber();
  if (TransitionManager::ComicsExits(level)) {
    // The level number is copied into the callback, which may run when this panel is gone.
    TransitionManager::I().ComicsCallback = [level] { LoadMapOfLevel(level); };
    TransitionManager::I().LoadComics(TransitionManager::GetComicsNumber(level));
  } else {
    LoadMapOfLevel(level);
  }
  GameManager::I().IsFinishPanel = false;
}

void PanelFinish::OnButtonRestartClicked() {
  TransitionManager::I().RestartLevel();
  GameManager::I().IsFinishPanel = false;
}
