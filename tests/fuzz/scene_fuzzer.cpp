#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "app/game.h"
#include "platform/scene/data.h"
#include "platform/scene/scenes.h"

// Builds whatever scene the bytes describe, among the game's real templates and pictures, and lets it run
// a few frames. A scene that cannot be built is refused with a DataError; nothing may crash or leak.
namespace {

constexpr int kScene = 99;
constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 4;

struct Bench {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("scene_fuzz_{}", getpid());
  std::filesystem::path file = folder / "data" / "Scenes" / fmt::format("{}_fuzz.json", kScene);
  Game* game = nullptr;

  Bench() {
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_directories(folder / "saves");
    std::ofstream(file) << "{}";
    game = new Game({.title = "scene fuzz",
                     .dataFolders = {folder / "data", HEARTHROAD_DATA_DIR},
                     .saveFolder = folder / "saves",
                     .screen = EngineOptions::Screen::Offscreen,
                     .language = "en"});
  }
};

Bench& TheBench() {
  // Kept to the end of the process: making a game for each input would take all the fuzzer's time.
  static Bench* bench = new Bench();
  return *bench;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  Bench& bench = TheBench();
  std::ofstream(bench.file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    Scenes::I().Load(kScene);
    for (int frame = 0; frame < kFrames; ++frame) bench.game->Step(kFrame);
    bench.game->Draw();
  } catch (const DataError&) {
    return 0;
  }
  return 0;
}
