/*
 * Builds the cheats that the panel lists, each from a title, the scenes it belongs to and a
 * command. The current scene's name decides whether a cheat is executable. Level cheats also
 * check, when they are run, that the level has finished booting.
 */
#include "cheats/project_cheats.h"

#include "cheats/cheat_commands.h"
#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "foundation/strings.h"
#include "level/game_manager.h"
#include "platform/io/preferences.h"
#include "platform/scene/scenes.h"
#include "shell/transition_manager.h"

namespace {

namespace ProjectScenes {
// These are compared with the name of the current scene, ignoring case, so a renamed scene would
// lose its cheats.
constexpr const char* Menu = "Menu";
constexpr const char* LevelsSelector = "Map";
constexpr const char* Level = "Game";
constexpr const char* Slots = "Slots";
}  // namespace ProjectScenes

void DeleteProfileData() {
  PlayerProfileManager& profiles = PlayerProfileManager::I();
  // The name is held here because it is needed again after the profile is gone. Deleting, creating
  // and selecting in this order leaves a new profile under the old name.
  const std::string name = profiles.CurrentProfileName();
  if (name.empty()) return;
  profiles.DeleteProfile(name);
  profiles.CreateProfile(name);
  profiles.SetCurrentProfile(name);
  // The removal has written the settings without the name.
  profiles.SaveAll();
}

void UpgradeAllMetaItems() {
  UserData::I().UpgradeAllSlotPrizes();
  TransitionManager::I().LoadSlots();
}

void AddResources() {
  using enum Resource::Types;
  // Unlike the key for resources, this one gives gems as well.
  CheatCommands::AddTenOf({Food, Stone, Wood, Gold, Gem});
}

}  // namespace

bool ScenesCheat::IsExecutable() const {
  // A cheat with no scenes would never be executable. Execute asks this again, so a stale row does
  // nothing in the wrong scene.
  return std::ranges::any_of(_availableOnScenesNames, [](const std::string& name) {
    return Strings::EqualsIgnoringCase(name, Scenes::I().CurrentName());
  });
}

std::vector<std::shared_ptr<const ICheat>> ProjectCheats::GetCheats() {
  using namespace ProjectScenes;
  const auto cheat = [](std::string title, std::vector<std::string> scenes, std::function<void()> command) {
    return std::make_shared<const ScenesCheat>(std::move(title), std::move(scenes), std::move(command));
  };
  // A level that is still booting has no tasks and no stock to cheat on.
  const auto inLevel = [&](std::string title, void (*command)()) {
    // The command is captured by value, since the cheat outlives this function. While a level
    // boots the row can already be shown, but pressing it has no effect.
    return cheat(std::move(title), {ProjectScenes::Level}, [command] {
      if (GameManager::I().IsInit()) command();
    });
  };
  return {
      cheat("Clear preferences", {Menu, LevelsSelector}, [] { Preferences::I().Clear(); }),
      cheat("Delete profile data", {Menu, LevelsSelector}, DeleteProfileData),
      cheat("Unlock all lvls", {LevelsSelector}, [] { CheatCommands::PassAllLevels(/*seeComics=*/false); }),
      cheat("Upgrade all meta items", {Slots}, UpgradeAllMetaItems),
      inLevel("Next lvl", [] { CheatCommands::PassAndMove(1); }),
      inLevel("Previous lvl", [] { CheatCommands::PassAndMove(-1); }),
      inLevel("Complete lvl", [] { GameManager::I().DoPassLevel(3); }),
      inLevel("Add resources", AddResources),
      inLevel("Reset boosts", [] { GameManager::I().FillBonuses(); }),
  };
}
