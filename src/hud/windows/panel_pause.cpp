/*
 * Handles the buttons of the pause window. Restart, map and menu go through Ask, which shows a
 * yes-no dialog and sends the answer to a handler that leaves the level only on yes. Continue and
 * settings act at once, without a question.
 */
#include "hud/windows/panel_pause.h"

#include "data/text/localization_manager.h"
#include "foundation/windows/window_manager.h"
#include "level/game_manager.h"
#include "services/analytics_manager.h"
#include "shell/dialogs/dialogs.h"
#include "shell/transition_manager.h"

void LoadMapOfLevel(int levelNumber) {
  constexpr int kLastLevelOfMainMap = 50;
  // Level 50 still opens the main map, and level 51 is the first to open the extra one.
  if (levelNumber <= kLastLevelOfMainMap) {
    TransitionManager::I().LoadMap();
  } else {
    TransitionManager::I().LoadMapExtra();
  }
}

void PanelPause::Describe(Fields& fields) {
  ACTION(OnButtonContinueClick);
  ACTION(OnButtonRestartClick);
  ACTION(OnButtonMapClick);
  ACTION(OnButtonMenuClick);
  ACTION(OnButtonSettingsClick);
}

void PanelPause::OnButtonContinueClick() {
  // The pause ends here at once, without waiting for the window to close; PausingPanel::OnDisable
  // lifts it too.
  GameManager::I().SetIsPause(false);
  ZMT_WindowManager::I().Close("PanelPause");
}

void PanelPause::OnButtonRestartClick() {
  Ask("gui_lbl_restart_request", &PanelPause::OnResultRestartRequest);
}
void PanelPause::OnButtonMapClick() { Ask("gui_lbl_go_map_request", &PanelPause::OnResultMapRequest); }
void PanelPause::OnButtonMenuClick() { Ask("gui_lbl_go_menu_request", &PanelPause::OnResultMenuRequest); }
void PanelPause::OnButtonSettingsClick() { ZMT_WindowManager::I().OpenModal("PanelSettings"); }

void PanelPause::Ask(const char* questionKey, void (PanelPause::*onResult)(bool)) {
  // Binding the handler to this panel leaves a callable that takes just the bool of the answer.
  PanelYesNo::Ask(this, LocalizationManager::GetLocalizedString(questionKey),
                  std::bind_front(onResult, this));
}

void PanelPause::OnResultRestartRequest(bool result) {
  if (!result) return;
  TransitionManager::I().RestartLevel();
  // The analytics manager comes as a pointer that may be null, and the restart goes ahead without
  // it.
  if (AnalyticsManager* analytics = AnalyticsManager::I())
    analytics->LevelRestarted(GameManager::I().LevelNumber());
}

void PanelPause::OnResultMapRequest(bool result) {
  if (result) LoadMapOfLevel(GameManager::I().LevelNumber());
}

void PanelPause::OnResultMenuRequest(bool result) {
  if (result) TransitionManager::I().LoadMenu();
}
