#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "playtest/player.h"

// The real game, with some files laid over its data, played by taps. An error in the log fails the test.
class PlayerTest : public testing::Test {
 protected:
  ~PlayerTest() override { EXPECT_EQ(player.log.errors, std::vector<std::string>()); }

  // Most files count only from the next Restart().
  void Put(const std::string& path, std::string_view bytes) const {
    std::filesystem::create_directories((overlay.path / path).parent_path());
    std::ofstream(overlay.path / path, std::ios::binary) << bytes;
  }

  static bool Shown(const std::string& path) { return !Player::FindAll(path).empty(); }
  template <class T>
  static T& The() {
    return *World::I().FindFirst<T>();
  }

  // Waits by the clock on the wall, for what servers and decoders do.
  [[nodiscard]] bool Soon(const std::function<bool()>& condition) {
    player.realTime = true;
    const bool held = player.PassUntil(condition);
    player.realTime = false;
    return held;
  }
  [[nodiscard]] bool SoonLogs(const std::string& part) {
    return Soon([&] { return player.log.Saw(part); });
  }

  TemporaryFolder overlay;
  Player player{{.dataFolders = {overlay.path, HEARTHROAD_DATA_DIR},
                 .screen = EngineOptions::Screen::Offscreen,
                 .language = "en"}};
};
