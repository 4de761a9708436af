#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/engine.h"
#include "platform/log.h"

// While it lives, a file can grow to `bytes` and no further, as on a disk that has run full.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit full = {.rlim_cur = bytes, .rlim_max = old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit old_{};
};

// A fixture that runs an Engine or a Game on the baked data and a fresh save folder, at a fixed step.
// An error in the log that the test has not taken fails it.
template <class Program>
class TestRun : public testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60;

  TestRun() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hearthroad-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    std::filesystem::create_directories(folder / "data");
    options.dataFolders = {folder / "data", HEARTHROAD_DATA_DIR};
    options.saveFolder = folder / "saves";
    options.language = "en";
  }
  ~TestRun() override {
    run.reset();
    EXPECT_EQ(log.errors, std::vector<std::string>());
    std::filesystem::remove_all(folder);
  }

  void SetUp() override { Restart(); }

  // Also what makes changed options, and new scene and template files, count.
  void Restart() {
    run.reset();
    run.emplace(options);
  }

  // The same, but the saves are as a kill at this moment would have left them.
  void KillAndRestart() {
    const std::filesystem::path moment = folder / "at-the-kill";
    std::filesystem::create_directories(options.saveFolder);
    std::filesystem::copy(options.saveFolder, moment, std::filesystem::copy_options::recursive);
    run.reset();
    std::filesystem::remove_all(options.saveFolder);
    std::filesystem::rename(moment, options.saveFolder);
    run.emplace(options);
  }

  // Lays a file over the game data folder.
  void PutData(const std::string& path, std::string_view bytes) const {
    std::filesystem::create_directories((folder / "data" / path).parent_path());
    std::ofstream(folder / "data" / path, std::ios::binary) << bytes;
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) run->Step(kStep);
  }
  void Pass(float seconds) { Frames(static_cast<int>(std::lround(seconds / kStep))); }
  // Whether the condition came to hold in time.
  [[nodiscard]] bool PassUntil(const std::function<bool()>& condition, float seconds = 60) {
    for (int left = static_cast<int>(seconds / kStep); left > 0 && !condition(); --left) Frames();
    return condition();
  }

  std::filesystem::path folder;
  EngineOptions options;
  Log::Recorder log;
  std::optional<Program> run;
};

using EngineTest = TestRun<Engine>;
