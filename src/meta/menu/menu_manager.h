#pragma once

#include <functional>
#include <string>

#include "foundation/singleton.h"
#include "meta/entrance.h"

class Text;

// The main menu: greets the player, makes the first profile, and leads to everything else.
class MenuManager : public LocalSingletonBehaviour<MenuManager> {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(Starting()); }

  void Play();
  void Trophies();
  void Credits();
  void Settings();
  void ChangePlayer();
  void Extras();
  void Exit();

  void UpdateWelcomeLabel();

  // Answers to the name window. The first makes that player current, or tells that the name is taken.
  void OnEnterNameSuccess(const std::string& profileName);
  void OnEnterNameSuccessAndPlay(const std::string& profileName);
  void OnEnterNameClose();

 protected:
  void DoAwake() override;

 private:
  Routine Starting();
  // The greeting follows at once.
  void BeginFirstPlayer();
  Routine IEWaitButtonsHide(std::function<void()> action);
  void OnResultExit(bool result);

  Entrance::Tweeners tweeners;
  Text* welcomeLabel = nullptr;
  SceneObject* buttonTrophy = nullptr;
  SceneObject* extrasButton = nullptr;
  Text* copyrightText = nullptr;
};

// The window that tells who made the game.
class PanelCredits : public Component {
 public:
  void Describe(Fields& fields) override { ACTION(Close); }
  void Close();
};

// The window that leads to the bonus campaign, the concept art and the soundtracks.
class PanelExtras : public Component {
 public:
  void Describe(Fields& fields) override;
  void AdditionalCampaign();
  void Concepts();
  void Soundtracks();
  void Ok();
};
