#include "data/saves/player_profile_manager.h"

#include <algorithm>

#include "data/saves/nrbf.h"
#include "data/saves/save_format.h"
#include "platform/io/files.h"
#include "platform/io/save_watch.h"
#include "platform/log.h"

namespace {

constexpr std::string_view kProfilesFolder = "Profiles";
// In bytes. It leaves room for the endings that a profile's files get.
constexpr size_t kLongestName = 200;

void SetAside(const std::string& path, std::string_view fault) {
  try {
    Log::Error("{} cannot be used ({}) and is kept as {}", path, fault, Files::MoveSaveAside(path));
  } catch (const std::exception& error) {
    Log::Error("{} cannot be used ({}) and cannot be set aside: {}", path, fault, error.what());
  }
}

// Nothing when the file is missing or cannot be used; the latter is set aside.
template <class Record>
std::optional<Record> ReadRecord(const std::string& path, Record (*decode)(std::string_view)) {
  try {
    // Refused before it is read, however large it is.
    if (const std::optional<std::string> bytes = Files::ReadSave(path, nrbf::kMaxBytes))
      return decode(*bytes);
  } catch (const std::runtime_error& error) {
    SetAside(path, error.what());
  }
  return std::nullopt;
}

void RequireValid(std::string_view name) {
  if (!PlayerProfileManager::IsValidName(name)) {
    throw std::invalid_argument(fmt::format("\"{}\" cannot be the name of a profile", name));
  }
}

}  // namespace

bool PlayerProfileManager::IsValidName(std::string_view name) {
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
  return !name.empty() && name.size() <= kLongestName && std::ranges::none_of(name, isForbidden);
}

std::string PlayerProfileManager::ProfilePath(std::string_view name) {
  RequireValid(name);
  return fmt::format("{}/{}{}", kProfilesFolder, name, profileExtension);
}

bool PlayerProfileManager::PlayerExist(std::string_view name) const {
  return std::ranges::count(availableProfileNames, name) > 0;
}

ProfileData* PlayerProfileManager::GetProfile(std::string_view name) {
  const auto found = std::ranges::find(profiles, name, &ProfileData::Name);
  return found == profiles.end() ? nullptr : &*found;
}

ProfileData* PlayerProfileManager::GetCurrentProfile(bool doLoad) {
  if (doLoad) LoadProfile(currentProfileName);
  return GetProfile(currentProfileName);
}

void PlayerProfileManager::CreateProfile(std::string name) {
  if (PlayerExist(name)) return;
  RequireValid(name);
  profiles.emplace_back(name);
  availableProfileNames.push_back(std::move(name));
}

void PlayerProfileManager::DeleteProfile(std::string name) {
  if (!PlayerExist(name)) return;
  const std::string path = ProfilePath(name);
  std::erase(availableProfileNames, name);
  if (currentProfileName == name) currentProfileName.clear();
  Unload(name);
  // The settings go first: a kill between the two must not leave the name listed without its file, which
  // would bring the player back, empty. Should they fail, the file stays, and the player comes back whole.
  bool listed = true;
  Owner().Guarded([&] {
    SaveSettings();
    listed = false;
  });
  if (!listed) Files::RemoveSave(path);
}

void PlayerProfileManager::RenameProfile(std::string name, std::string newName) {
  if (!PlayerExist(name) || !ProfileIsExistInLoaded(name) || PlayerExist(newName)) return;
  ProfileData renamed = *GetProfile(name);
  renamed.Name = newName;
  // The old file goes only when the new one is there.
  SaveProfile(renamed);
  Files::RemoveSave(ProfilePath(name));
  GetProfile(name)->Name = newName;
  std::erase(availableProfileNames, name);
  availableProfileNames.push_back(newName);
  if (currentProfileName != name) return;
  currentProfileName = newName;
  SetCurrentProfile(std::move(newName));
}

void PlayerProfileManager::SetCurrentProfile(std::string name, bool doLoad) {
  OnProfileLeaving();
  currentProfileName = std::move(name);
  if (doLoad) LoadProfile(currentProfileName);
  OnProfileChanged();
}

void PlayerProfileManager::Unload(std::string_view name) {
  profiles.remove_if([name](const ProfileData& profile) { return profile.Name == name; });
}

void PlayerProfileManager::LoadProfile(std::string name) {
  if (name.empty()) return;
  const std::string path = ProfilePath(name);
  ProfileData profile = ReadRecord(path, SaveFormat::DecodeProfile).value_or(ProfileData(name));
  // The name inside the file must never decide which file the next save replaces.
  if (profile.Name != name) Log::Warning("{} holds another name, which is ignored", path);
  profile.Name = name;
  Unload(name);
  profiles.push_back(std::move(profile));
}

void PlayerProfileManager::LoadSettings() {
  settings = ReadRecord(settingsFileName, SaveFormat::DecodeSettings).value_or(SettingsData());
  if (!settings.GetValue(SettingsData::PROFILES_NAMES)) return FindProfilesInFolder();

  availableProfileNames.clear();
  for (const std::string& name : settings.ProfilesNames()) {
    if (!IsValidName(name)) {
      Log::Error("{} lists a profile whose name is refused", settingsFileName);
    } else if (!PlayerExist(name)) {
      availableProfileNames.push_back(name);
    }
  }
  currentProfileName = settings.CurrentProfileName();
  if (!PlayerExist(currentProfileName)) currentProfileName.clear();
}

// Without this, losing the settings would lose every player, and the first new one would replace an old one.
void PlayerProfileManager::FindProfilesInFolder() {
  for (const std::string& file : Files::ListSaves(kProfilesFolder)) {
    if (!file.ends_with(profileExtension)) continue;
    const std::string name = file.substr(0, file.size() - profileExtension.size());
    if (IsValidName(name) && !PlayerExist(name)) availableProfileNames.push_back(name);
  }
  if (!currentProfileName.empty() || availableProfileNames.empty()) return;
  // The fullest file is the likeliest to be that of the player who is missing their progress.
  currentProfileName = std::ranges::max(
      availableProfileNames, {}, [](const std::string& name) { return Files::SaveSize(ProfilePath(name)); });
}

void PlayerProfileManager::LoadAllProfiles() {
  for (const std::string& name : availableProfileNames) {
    // A player's file is written before any list that names them, so a missing one has been lost.
    if (!Files::SaveExists(ProfilePath(name)))
      Log::Error("{} is missing and begins afresh", ProfilePath(name));
    LoadProfile(name);
  }
}

void PlayerProfileManager::LoadAll() {
  LoadSettings();
  LoadAllProfiles();
}

void PlayerProfileManager::SaveProfile(const ProfileData& profile) {
  const std::string path = ProfilePath(profile.Name);
  const std::string bytes = SaveFormat::Encode(profile);
  SaveWatch::I().Write(
      path, [&] { Files::WriteSave(path, bytes); }, [name = profile.Name] { I().SaveProfile(name); });
}

void PlayerProfileManager::SaveProfile(std::string_view name) {
  if (const ProfileData* profile = GetProfile(name)) SaveProfile(*profile);
}

void PlayerProfileManager::SaveSettings() {
  settings.SetCurrentProfileName(currentProfileName);
  settings.SetProfilesNames(availableProfileNames);
  const std::string bytes = SaveFormat::Encode(settings);
  SaveWatch::I().Write(
      settingsFileName, [&] { Files::WriteSave(settingsFileName, bytes); }, [] { I().SaveSettings(); });
  OnSettingsSaved();
}

void PlayerProfileManager::SaveAll() {
  for (const ProfileData& profile : profiles) Owner().Guarded([&] { SaveProfile(profile); });
  Owner().Guarded([this] { SaveSettings(); });
}
