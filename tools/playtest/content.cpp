#include <set>

#include "platform/io/files.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "playtest/commands.h"
#include "playtest/level_checks.h"
#include "playtest/level_player.h"

namespace {

void CheckTemplates() {
  for (const Template& each : Template::All()) {
    Owner().Guarded([&] { each.InstantiateInactive().Destroy(); });
  }
}

void CheckScenes(Player& player) {
  for (const int index : Scenes::I().Indexes()) {
    Owner().Guarded([&] {
      player.GoToScene(index);
      player.Pass(3);
    });
  }
}

// Booting a level checks its links, and the templates and rows of all that can be built on it. A lone portal
// would play, but no level of ours should have one.
void CheckLevels(Player& player) {
  for (const std::string& file : Files::ListDataBelow("Levels")) {
    int number = 0;
    if (!file.ends_with("/Level.txt") || std::sscanf(file.c_str(), "Level%d", &number) != 1) continue;
    LevelPlayer level(player, number);
    player.Pass(2);
    CheckPortalPairs();
    player.ExpectCleanLog();
  }
}

}  // namespace

void CheckContent(const EngineOptions& options) {
  Player player(options);
  CheckTemplates();
  CheckScenes(player);
  CheckLevels(player);
  player.ExpectCleanLog();
}
