/*
 * Lights the picture of the mode that UserData holds and shows the other two unlit. The panel
 * redraws when it is enabled and after its own choice, while the button also follows
 * OnGameModeChanged for as long as it is enabled.
 */
#include "shell/settings/game_mode.h"

#include "data/user_data.h"
#include "foundation/windows/window_manager.h"
#include "platform/ui/image.h"

void GameModeView::Describe(Fields& fields) {
  FIELDS(relaxModeImage, normalModeImage, hardModeImage, relaxOnSprite, relaxOffSprite, normalOnSprite,
         normalOffSprite, hardOnSprite, hardOffSprite);
}

void GameModeView::UpdateState() {
  const int mode = UserData::I().GameMode();
  relaxModeImage->sprite = mode == UserData::kRelaxMode ? relaxOnSprite : relaxOffSprite;
  hardModeImage->sprite = mode == UserData::kHardMode ? hardOnSprite : hardOffSprite;
  // Normal is whatever is neither relax nor hard, so an unknown number still lights exactly one
  // picture.
  normalModeImage->sprite =
      mode != UserData::kRelaxMode && mode != UserData::kHardMode ? normalOnSprite : normalOffSprite;
}

void PanelGameMode::Describe(Fields& fields) {
  GameModeView::Describe(fields);
  ACTION(OnButtonNormalModeClicked);
  ACTION(OnButtonHardModeClicked);
  ACTION(OnButtonRelaxModeClicked);
}

void PanelGameMode::OnEnable() {
  UpdateState();
  UserData::I().SetGameModePanelShown(true);
}

void PanelGameMode::Choose(int mode) {
  UserData::I().SetGameMode(mode);
  UpdateState();
  ZMT_WindowManager::I().Close("PanelGameMode");
}

void ButtonGameMode::OnEnable() {
  UserData::I().OnGameModeChanged.Subscribe(this, &ButtonGameMode::UpdateState);
  UpdateState();
}

void ButtonGameMode::OnDisable() {
  // UserData may be gone before this button is, and then there is nothing to unsubscribe from.
  if (UserData::Inited()) UserData::I().OnGameModeChanged.Unsubscribe(this);
}
