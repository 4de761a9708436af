#include "platform/scene/scenes.h"
#include "playtest/commands.h"
#include "playtest/level_commands.h"
#include "playtest/script.h"

namespace {

void ShootScenes(const EngineOptions& options, const std::filesystem::path& folder) {
  Player player(options);
  for (const int index : Scenes::I().Indexes()) {
    player.GoToScene(index);
    player.Pass(3);
    player.SavePicture(folder / fmt::format("scene_{:02}.png", index));
  }
  player.ExpectCleanLog();
}

}  // namespace

void TakeShots(const EngineOptions& options, const std::filesystem::path& scriptFolder,
               const std::filesystem::path& folder) {
  ShootObjects(options, folder);
  ShootScenes(options, folder);
  // The scripts know the way to every window. One that fails leaves a picture of where it stopped.
  std::string failures;
  for (const auto& script : std::filesystem::directory_iterator(scriptFolder)) {
    if (script.path().extension() != ".play") continue;
    try {
      RunScript(script.path(), options, folder / script.path().stem());
    } catch (const PlaytestFailure& failure) {
      failures += fmt::format("\n{}", failure.what());
    }
  }
  // Levels last: one that is still being laid out stops the run.
  ShootLevels(options, folder);
  if (!failures.empty()) throw PlaytestFailure("these scripts failed:" + failures);
}
