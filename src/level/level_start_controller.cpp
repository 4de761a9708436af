/*
 * Starts a level as one chain of waits: the data is loaded, the managers are built from it, the
 * objects settle, the pins are hung, and the start panel opens once the cover has faded. The whole
 * chain runs inside a guard that turns an exception into an abandoned game and a move to another
 * scene. CurrentLevel feeds the managers, so its times must be final before the first of them is
 * set up.
 */
#include "level/level_start_controller.h"

#include "data/config_manager.h"
#include "data/level/level_parser.h"
#include "data/user_data.h"
#include "foundation/fade_manager.h"
#include "foundation/windows/window_manager.h"
#include "hud/game_gui_manager.h"
#include "hud/windows/panel_start.h"
#include "level/game_manager.h"
#include "level/level_task_controller.h"
#include "level/level_task_ping_controller.h"
#include "level/upgrades_manager.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "shell/transition_manager.h"

namespace {

constexpr float kHardModeCut = 7;
// Objects take this long to find out whether they can be used.
constexpr float kSettlingTime = 1;
constexpr float kFadeSpeed = 3;
constexpr int kLevelsPerLand = 10;

}  // namespace

void LevelStartController::Describe(Fields& fields) { FIELDS(levelBack_, landMargins_, margins_); }

void LevelStartController::DoAwake() { FadeManager::I().ForceFadeIn(); }

void LevelStartController::OnStart() { StartRoutine(BootOrLeave()); }

void LevelStartController::ConfigureLevelTime(Level& level) {
  if (UserData::I().GameMode() != UserData::kHardMode) return;
  // Hard mode shortens all three star times alike: 60 becomes 53.
  for (float* time : {&level.Time1, &level.Time2, &level.Time3}) *time -= kHardModeCut;
}

Routine LevelStartController::BootOrLeave() {
  const int number = TransitionManager::I().TargetLevel;
  try {
    co_await Boot(number);
  } catch (const std::exception& error) {
    Log::Error("level {} cannot start: {}", number, error.what());
    // What is half built must not run on during the fade.
    GameManager::I().Abandon();
    const Scenes& scenes = Scenes::I();
    const int map = TransitionManager::ID_SCENE_MAP;
    // Without a map scene, the first scene listed serves instead. If the refuge is the current
    // scene it is not loaded, since the same failure could then repeat without end.
    const int refuge = scenes.Exists(map) ? map : scenes.Indexes().front();
    if (refuge != scenes.CurrentIndex()) TransitionManager::I().LoadScene(refuge);
  }
}

Routine LevelStartController::Boot(int number) {
  const Level* record = co_await LevelParser::GetLevel(number);
  if (!record) throw DataError("it has no file");
  // The hard mode cut falls on this copy, so the parser's record keeps its own times.
  CurrentLevel = *record;
  ConfigureLevelTime(CurrentLevel);
  const Sprite background = co_await LevelParser::GetLevelBack(number);
  levelBack_->sprite = background;
  // The test also guards the index below, where size() - 1 would wrap round on an empty list.
  if (!landMargins_.empty()) {
    // Levels 1 to 10 take margin 0 and level 11 takes margin 1. Levels beyond the last land share
    // the last margin, and a number below 1 counts as the first level.
    const Sprite& margin =
        landMargins_[std::min<size_t>(std::max(number - 1, 0) / kLevelsPerLand, landMargins_.size() - 1)];
    for (SpriteRenderer* side : margins_) side->sprite = margin;
  }
  co_await ConfigManager::I().LoadActions();

  LevelTaskController::I().DoInit(CurrentLevel);
  UpgradesManager::I().DoInit(CurrentLevel.MaxUpgradeValues);
  GameManager::I().DoInit(CurrentLevel, number);
  GameGUIManager::I().CalculateStarPositions(CurrentLevel);
  GameGUIManager::I().DoInit();
  co_await Seconds(kSettlingTime);
  // The pins are hung on objects that GameManager looks up, so this has to follow its DoInit.
  LevelTaskPingController::I().DoInit(CurrentLevel);
  co_await FadeManager::I().FadeOut(kFadeSpeed);
  ZMT_WindowManager& windows = ZMT_WindowManager::I();
  windows.Panel<PanelStart>().Init(number, CurrentLevel.Task1, CurrentLevel.Task2, CurrentLevel.Task3);
  windows.OpenModal("PanelStart");
}
