#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/game_bonus.h"
#include "foundation/random_block.h"

// A stored value of a type that the game does not use. It is kept as it was read and written back.
struct ForeignValue;

using StoredValue = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>,
                                 std::vector<GameBonus>, std::vector<GameBonusInventorySlot>,
                                 RandomBlock<GameBonus::GameBonusTypes>, RandomBlock<bool>,
                                 std::shared_ptr<const ForeignValue>>;

// A dictionary of typed values, as one save file holds it. Changing it writes nothing to disk.
class PersistentObject {
 public:
  struct InvalidCast : std::runtime_error {
    explicit InvalidCast(std::string_view key)
        : std::runtime_error("the value of \"" + std::string(key) + "\" has another type") {}
  };

  // Null when the key is absent or holds nothing.
  const StoredValue* GetValue(std::string_view key) const;

  // The stored value, else the default. Throws InvalidCast when the stored one is not a T.
  template <class T>
  T GetValue(std::string_view key, T def = T()) const {
    const StoredValue* stored = GetValue(key);
    if (!stored) return def;
    if (const T* value = std::get_if<T>(stored)) return *value;
    throw InvalidCast(key);
  }

  // The stored T itself; null when the key holds none.
  template <class T>
  T* Find(std::string_view key) {
    const auto found = Values.find(key);
    return found == Values.end() ? nullptr : std::get_if<T>(&found->second);
  }

  void SetValue(std::string_view key, StoredValue value);

  std::map<std::string, StoredValue, std::less<>> Values;

 protected:
  PersistentObject() = default;
};

// The settings of the installation, shared by all players.
class SettingsData : public PersistentObject {
 public:
  static constexpr const char* SOUND_VOLUME_ID = "SoundVolume";
  static constexpr const char* MUSIC_VOLUME_ID = "MusicVolume";
  static constexpr const char* FULLSCREEN_ENABLED_ID = "FullscreenEnabled";
  static constexpr const char* SYSTEM_CURSOR_ENABLED_ID = "SystemCursorEnabled";
  static constexpr const char* TUTORIALS_ENABLED_ID = "TutorialsEnabled";
  static constexpr const char* CURRENT_PROFILE_NAME = "currentProfileName";
  static constexpr const char* PROFILES_NAMES = "profilesNames";

  SettingsData();

  std::string CurrentProfileName() const { return GetValue<std::string>(CURRENT_PROFILE_NAME); }
  void SetCurrentProfileName(std::string name) { SetValue(CURRENT_PROFILE_NAME, std::move(name)); }
  std::vector<std::string> ProfilesNames() const {
    return GetValue<std::vector<std::string>>(PROFILES_NAMES);
  }
  void SetProfilesNames(std::vector<std::string> names) { SetValue(PROFILES_NAMES, std::move(names)); }
  bool TutorialsEnabled() const { return GetValue(TUTORIALS_ENABLED_ID, true); }
};

// All that one player has achieved. UserData knows the keys.
class ProfileData : public PersistentObject {
 public:
  explicit ProfileData(std::string name) : Name(std::move(name)) {}

  std::string Name;
};
