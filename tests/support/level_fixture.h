#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level_source/level_file.h"
#include "playtest/level_player.h"

// Boots a small level from source text, to be played by real taps. An error in the log fails the test.
class LevelTest : public testing::Test {
 protected:
  // It borrows the background of the level whose number it takes.
  static constexpr int kNumber = 1;

  ~LevelTest() override { EXPECT_EQ(player.log.errors, std::vector<std::string>()); }

  void PutLevelFile(const std::string& text, int number = kNumber) const {
    const std::filesystem::path folder = overlay.path / fmt::format("Levels/Level{:02}", number);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Level.txt") << text;
  }

  void Boot(const std::string& source, int mode = 0, int number = kNumber) {
    PutLevelFile(levels::LevelFile(levels::Parse(source)), number);
    player.Restart();
    level.emplace(player, number, mode);
  }

  static GameManager& Rules() { return GameManager::I(); }
  static int Stock(Resource::Types type) {
    return GameResourceManager::GetCountResource(type, GameResourceManager::I().Resources);
  }
  [[nodiscard]] bool EverybodyComesHome() {
    return player.PassUntil([] { return GameResourceManager::I().Characters.empty(); }, 60);
  }

  TemporaryFolder overlay;
  Player player{{.dataFolders = {overlay.path, HEARTHROAD_DATA_DIR}, .language = "en"}};
  std::optional<LevelPlayer> level;
};
