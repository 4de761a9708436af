#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "data/saves/persistent_object.h"
#include "platform/scene/event.h"
#include "platform/service.h"

// Owns the settings and the player profiles, and their files in the save folder. It reads them all on first
// use. A file that cannot be read is set aside and counts as missing; a failure to write is reported to the
// SaveWatch and throws.
class PlayerProfileManager {
 public:
  static constexpr const char* settingsFileName = "save.settings";
  static constexpr std::string_view profileExtension = ".profile";

  static PlayerProfileManager& Instance() { return Service<PlayerProfileManager>(); }
  static PlayerProfileManager& I() { return Instance(); }
  static bool Inited() { return ServiceStore::Find<PlayerProfileManager>() != nullptr; }
  PlayerProfileManager() { LoadAll(); }

  // Whether the name can be that of a file in the profiles folder.
  static bool IsValidName(std::string_view name);
  static std::string ProfilePath(std::string_view name);

  SettingsData& Settings() { return settings; }
  // Empty when no profile is current.
  const std::string& CurrentProfileName() const { return currentProfileName; }
  // In the order they were made.
  const std::vector<std::string>& AvailableProfileNames() const { return availableProfileNames; }
  const std::list<ProfileData>& GetProfiles() const { return profiles; }

  bool PlayerExist(std::string_view name) const;
  bool ProfileIsExistInLoaded(std::string_view name) { return GetProfile(name) != nullptr; }
  ProfileData* GetProfile(std::string_view name);
  ProfileData* GetCurrentProfile(bool doLoad = false);

  // None of these but the removal writes the settings: follow them with SaveAll(). A new name that is not
  // valid throws.
  void CreateProfile(std::string name);
  // Writes the settings without the name, and only then removes the file.
  void DeleteProfile(std::string name);
  void RenameProfile(std::string name, std::string newName);
  void SetCurrentProfile(std::string name, bool doLoad = false);

  void LoadProfile(std::string name);
  void LoadSettings();
  void LoadAllProfiles();
  void LoadAll();

  void SaveProfile(const ProfileData& profile);
  void SaveProfile(std::string_view name);
  void SaveCurrentProfile() { SaveProfile(currentProfileName); }
  void SaveSettings();
  // Logs a failure, and goes on with the next file.
  void SaveAll();

  // The profile being left is still current, unless it has been deleted: the moment to write into it.
  Event<> OnProfileLeaving;
  Event<> OnProfileChanged;
  Event<> OnSettingsSaved;

 private:
  void FindProfilesInFolder();
  void Unload(std::string_view name);

  std::string currentProfileName;
  std::list<ProfileData> profiles;
  SettingsData settings;
  std::vector<std::string> availableProfileNames;
};
