/*
 * Looks up and stores the typed values of a save, and gives new settings their defaults.
 */
#include "data/saves/persistent_object.h"

const StoredValue* PersistentObject::GetValue(std::string_view key) const {
  const auto found = Values.find(key);
  if (found == Values.end() || std::holds_alternative<std::monostate>(found->second)) return nullptr;
  return &found->second;
}

void PersistentObject::SetValue(std::string_view key, StoredValue value) {
  Values.insert_or_assign(std::string(key), std::move(value));
}

SettingsData::SettingsData() {
  // The profile names are left out: PlayerProfileManager takes their absence as the sign to search
  // the folder.
  Values = {{SOUND_VOLUME_ID, 0.5f},
            {MUSIC_VOLUME_ID, 0.3f},
            {FULLSCREEN_ENABLED_ID, true},
            {SYSTEM_CURSOR_ENABLED_ID, false},
            {TUTORIALS_ENABLED_ID, true}};
}
