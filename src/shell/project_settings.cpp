/*
 * Copies "settings.txt" onto the fields, then sets up the language, the volumes, the icon and the
 * cursor. DoAwake runs through these once, in that order, and leaves behind a routine that keeps
 * the cursor matched to the player's setting. A key that the file lacks leaves its field at the
 * default.
 */
#include "shell/project_settings.h"

#include "data/saves/player_profile_manager.h"
#include "data/text/localization_manager.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/strings.h"
#include "platform/engine.h"
#include "platform/gfx/display.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/log.h"

namespace {
constexpr float kCursorInterval = 0.1f;
}

std::string ProjectSettings::VersionText() {
  return LocalizationManager::GetLocalizedString("gui_app_version") + " " + AppVersion;
}

void ProjectSettings::Describe(Fields& fields) {
  FIELDS(cursor, SpashEnabled);
  ACTION(OnExit_Click);
}

void ProjectSettings::DoAwake() {
  constexpr const char* kSettingsFile = "settings.txt";
  const std::string file = Files::ReadData(kSettingsFile).value_or("");
  if (Strings::Trim(file).empty())
    Log::Error("{} is missing or empty, so the build has its defaults", kSettingsFile);
  for (const std::string_view line : Strings::Split(file, "\n")) ApplyLine(line);
  // EditionsLocalizationManager::SetLocale writes this key; until it has, English is used.
  language = Preferences::I().GetText(SavedLanguageKey, "en");
  LocalizationManager::I().SetCurrentLocale(language);
  isInit = true;

  const SettingsData& settings = PlayerProfileManager::I().Settings();
  AudioManager& audio = AudioManager::I();
  // The audio manager's present volume stands in when the profile has none.
  audio.SetVolumeSounds(settings.GetValue(SettingsData::SOUND_VOLUME_ID, audio.VolumeSounds()));
  audio.SetVolumeMusic(settings.GetValue(SettingsData::MUSIC_VOLUME_ID, audio.VolumeMusic()));

  // The same picture as the desktop's.
  constexpr const char* kIconFile = "icon.png";
  if (const Sprite icon = Sprite::FromFile(kIconFile)) {
    Service<Display>().SetIcon(icon);
  } else {
    Log::Error("{} is missing or not a picture, so the window has no icon", kIconFile);
  }
  UpdateCursor();
  StartRoutine(KeepCursor());
}

// By real time, because the settings window also opens over a paused level.
Routine ProjectSettings::KeepCursor() {
  for (;;) {
    co_await RealSeconds(kCursorInterval);
    UpdateCursor();
  }
}

void ProjectSettings::ApplyLine(std::string_view line) {
  using Setting = std::variant<int*, bool*, std::string*>;
  const std::pair<std::string_view, Setting> settings[] = {
      {"launch_type", &typeOfLaunch}, {"cheats", &isCheatEnabled}, {"trophies", &isTrophiesEnabled},
      {"copyright", &copyright},      {"TVN_build", &isTVN_build}, {"HWD_build", &isHWD_build},
      {"JLK_build", &isJLK_build},    {"VX_build", &isVX_build},   {"RNW_build", &isRNW_build}};
  // Without a '=', find gives npos, and adding 1 wraps it to 0, so the whole line becomes the
  // value. "cheats = 1" gives "1", which turns isCheatEnabled on.
  const std::string_view value = Strings::Trim(line.substr(line.find('=') + 1));
  const std::optional<int> number = Strings::ParseInt(value);
  for (const auto& [key, setting] : settings) {
    // The first key found in the line takes the value, and the rest are not tried.
    if (line.find(key) == std::string_view::npos) continue;
    if (const auto* text = std::get_if<std::string*>(&setting)) **text = value;
    // A value that is no number leaves whole numbers and flags as they were.
    if (const auto* whole = std::get_if<int*>(&setting); whole && number) **whole = *number;
    if (const auto* flag = std::get_if<bool*>(&setting); flag && number) **flag = *number != 0;
    return;
  }
}

void ProjectSettings::OnExit_Click() { Engine::I().Quit(); }

void ProjectSettings::UpdateCursor() {
  const bool system =
      PlayerProfileManager::I().Settings().GetValue<bool>(SettingsData::SYSTEM_CURSOR_ENABLED_ID);
  const Sprite wanted = system ? Sprite() : cursor;
  // KeepCursor comes here about ten times a second, so the display is touched only when the
  // picture differs.
  if (Service<Display>().Cursor() != wanted) Service<Display>().SetCursor(wanted);
}
