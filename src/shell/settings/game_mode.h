#pragma once

#include "data/user_data.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/component.h"

class Image;

// Three pictures, one for each game mode, of which the player's is lit.
class GameModeView : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateState();

 private:
  Image* relaxModeImage = nullptr;
  Image* normalModeImage = nullptr;
  Image* hardModeImage = nullptr;
  Sprite relaxOnSprite, relaxOffSprite, normalOnSprite, normalOffSprite, hardOnSprite, hardOffSprite;
};

// The window in which the player picks the game mode.
class PanelGameMode : public GameModeView {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  void Init() { UpdateState(); }
  void OnButtonNormalModeClicked() { Choose(UserData::kNormalMode); }
  void OnButtonHardModeClicked() { Choose(UserData::kHardMode); }
  void OnButtonRelaxModeClicked() { Choose(UserData::kRelaxMode); }

 private:
  void Choose(int mode);
};

// Shows the game mode on a button, and follows its changes.
class ButtonGameMode : public GameModeView {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
