/*
 * Makes sure that there is a profile to play with, fades the scene in and passes the three actions
 * on to the managers that carry them out.
 */
#include "app/start_screen.h"

#include "data/saves/player_profile_manager.h"
#include "data/text/localization_manager.h"
#include "foundation/fade_manager.h"
#include "shell/dialogs/dialogs.h"
#include "shell/project_settings.h"
#include "shell/transition_manager.h"

void StartScreen::Describe(Fields& fields) {
  ACTION(Play);
  ACTION(Reload);
  ACTION(AskToQuit);
}

void StartScreen::OnCreate() {
  PlayerProfileManager& profiles = PlayerProfileManager::I();
  // A current profile is left alone, so "Player" is made only when there is none.
  if (profiles.GetCurrentProfile()) return;
  profiles.CreateProfile("Player");
  profiles.SetCurrentProfile("Player");
  // Saving comes last, so that it covers both the new profile and its selection.
  profiles.SaveAll();
}

void StartScreen::OnStart() { FadeManager::I().Reveal(); }

void StartScreen::Play() { TransitionManager::I().LoadLevel(1, true); }

void StartScreen::Reload() { TransitionManager::I().RestartScene(); }

void StartScreen::AskToQuit() {
  PanelYesNo::Ask(this, LocalizationManager::GetLocalizedString("start_quit_question"), [](bool yes) {
    if (yes) ProjectSettings::I().OnExit_Click();
  });
}
