/*
 * Ties two sliders and a switch to the settings in the player's profile. Enabling the panel fills
 * the controls from the profile; moving one writes back to the profile in memory, and a volume
 * also goes straight to the AudioManager. Ok has the profile saved and closes the window.
 */
#include "shell/settings/panel_settings.h"

#include "data/saves/player_profile_manager.h"
#include "data/text/localization_manager.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/windows/window_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/analytics_manager.h"
#include "shell/dialogs/dialogs.h"
#include "shell/project_settings.h"
#include "shell/transition_manager.h"

namespace {
// Fetched at each use rather than kept, so the handlers write to the settings the manager holds at
// that moment.
SettingsData& Settings() { return PlayerProfileManager::I().Settings(); }
}  // namespace

void PanelSettings::Describe(Fields& fields) {
  FIELDS(tutorialsEnabledAlertLocalizationKey, soundSlider, musicSlider, tutorialsToggle, copyrightText,
         versionText);
  ACTION(Ok);
}

void PanelSettings::OnCreate() {
  copyrightText->text = ProjectSettings::I().copyright;
  ShowVersion();
  // The version's label is a translated text, so it is made again when another language loads.
  LocalizationManager::I().OnLanguageLoaded.Subscribe(this, &PanelSettings::ShowVersion);
  soundSlider->onValueChanged.Subscribe(this, [](float value) {
    Settings().SetValue(SettingsData::SOUND_VOLUME_ID, value);
    AudioManager::I().SetVolumeSounds(value);
  });
  musicSlider->onValueChanged.Subscribe(this, [](float value) {
    Settings().SetValue(SettingsData::MUSIC_VOLUME_ID, value);
    AudioManager::I().SetVolumeMusic(value);
  });
  tutorialsToggle->onValueChanged.Subscribe(this, &PanelSettings::OnTutorialsToggleValueChanged);
}

void PanelSettings::ShowVersion() { versionText->text = ProjectSettings::VersionText(); }

void PanelSettings::OnEnable() {
  // The manager can be null here, and the panel then works without it.
  if (AnalyticsManager* analytics = AnalyticsManager::I()) analytics->SettingsPanelOpened();
  ApplySettings();
}

void PanelSettings::ApplySettings() {
  soundSlider->SetValue(Settings().GetValue(SettingsData::SOUND_VOLUME_ID, AudioManager::I().VolumeSounds()));
  musicSlider->SetValue(Settings().GetValue(SettingsData::MUSIC_VOLUME_ID, AudioManager::I().VolumeMusic()));
  tutorialsToggle->SetIsOn(Settings().TutorialsEnabled());
}

void PanelSettings::OnTutorialsToggleValueChanged(bool value) {
  if (value && TransitionManager::GetIDCurrentScene() == TransitionManager::ID_SCENE_GAME) {
    PanelCommonOk::Show(LocalizationManager::GetLocalizedString(tutorialsEnabledAlertLocalizationKey));
  }
  // Stored whether or not the alert was shown.
  Settings().SetValue(SettingsData::TUTORIALS_ENABLED_ID, value);
}

void PanelSettings::Ok() {
  try {
    PlayerProfileManager::I().SaveSettings();
  } catch (const std::exception& error) {
    // A failed save is only logged: the window still closes, and the new values stay in memory for
    // this run.
    Log::Error("The settings could not be saved: {}", error.what());
  }
  ZMT_WindowManager::I().Close("PanelSettings");
}
