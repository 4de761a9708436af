#pragma once

#include "hud/windows/panel_start.h"

// Leaves for the map that the level belongs to.
void LoadMapOfLevel(int levelNumber);

// The window of the pause. Every way out of the level asks first.
class PanelPause : public PausingPanel {
 public:
  void Describe(Fields& fields) override;

  void OnButtonContinueClick();
  void OnButtonRestartClick();
  void OnButtonMapClick();
  void OnButtonMenuClick();
  void OnButtonSettingsClick();

 private:
  void Ask(const char* questionKey, void (PanelPause::*onResult)(bool));
  void OnResultRestartRequest(bool result);
  void OnResultMapRequest(bool result);
  void OnResultMenuRequest(bool result);
};
