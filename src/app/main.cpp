/*
 * Turns the command line into engine options, builds the game on them and runs it. The exit code
 * is 0 after a normal run and 1 when the save folder is in use or another standard exception
 * arrives.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/folder_in_use.h"
#include "app/game.h"
#include "platform/host/host.h"

namespace {

// Beside the program in a build folder, under share/ once installed.
std::filesystem::path DefaultDataFolder() {
  const std::filesystem::path program = Host::ProgramFolder();
  const std::filesystem::path installed = (program / "../share/hearthroad").lexically_normal();
  // The installed folder is taken only when there is no data beside the program and it exists
  // itself.
  return !exists(program / "data") && exists(installed) ? installed : program / "data";
}

}  // namespace

int main(int argc, char** argv) try {
  EngineOptions options{.title = "Hearthroad",
                        .screen = EngineOptions::Screen::Window,
                        .sound = EngineOptions::Sound::Device,
                        .seed = std::random_device()()};
  CLI::App app("Hearthroad: carry the last ember from hearth to hearth.", "hearthroad");
  app.set_version_flag("--version", "Hearthroad " HEARTHROAD_VERSION);
  AddCommonOptions(app, options);
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // CLI11 reports --help and --version by throwing a Success, which ends here. Real parse errors
    // go on to the handler at the end of main.
    return app.exit(request);
  }
  if (options.dataFolders.empty()) options.dataFolders = {DefaultDataFolder()};
  if (options.saveFolder.empty()) options.saveFolder = Host::DefaultSaveFolder();

  // The optional lets construction sit inside the try block while the game outlives it.
  std::optional<Game> game;
  try {
    game.emplace(options);
  } catch (const Files::FolderInUse& refusal) {
    TellFolderInUse(options, refusal);
    return 1;
  }
  game->LoadFirstScene();
  game->Run();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "hearthroad: " << error.what() << '\n';
  return 1;
}
