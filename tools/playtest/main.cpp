/*
 * Turns the command line into one playtest command. The options common to all commands fill a
 * single EngineOptions, and the callback of the chosen subcommand hands it on to the function that
 * does the work. The callbacks run during the parse, once the variables they capture by reference
 * hold their values. An exception that leaves a command becomes one line on stderr and exit status
 * 1.
 */
#include <iostream>

#include "app/command_line.h"
#include "playtest/commands.h"
#include "playtest/dead_ends.h"
#include "playtest/level_commands.h"
#include "playtest/mishaps.h"
#include "playtest/script.h"

int main(int argc, char** argv) try {
  EngineOptions options{
      .title = "Hearthroad playtest", .dataFolders = {HEARTHROAD_DATA_DIR}, .language = "en"};
  CLI::App app("Plays Hearthroad by pointer and keys, at a fixed step and as fast as it can.", "playtest");
  // Exactly one command is required. The fall-through lets common options follow the command's
  // name, as in "monkey --seed 7". Subcommands inherit it when they are added, so it must be set
  // first.
  app.require_subcommand(1)->fallthrough();
  AddCommonOptions(app, options);
  app.add_option("--seed", options.seed, "The same seed repeats a run");
  app.add_option("--lang", options.language, "The device's language");

  std::string script;
  // Shared by run, shots and film, which cannot clash because only one command runs.
  std::string folder;
  CLI::App* run = app.add_subcommand("run", "Run a script");
  run->add_option("script", script)->required();
  run->add_option("--pictures", folder, "Where its pictures go; without this it takes none");
  run->callback([&] { RunScript(script, options, folder); });

  app.add_subcommand("content", "Load all content and check it")->callback([&] {
    CheckLevels(options);
    CheckContent(options);
  });

  app.add_subcommand("languages", "Check the tables of all languages")->callback([&] {
    CheckLanguages(options);
  });

  app.add_subcommand("campaign", "A new player, from the splash to the last trophy")->callback([&] {
    PlayCampaign(options);
  });

  int frames = 20000;
  CLI::App* monkey = app.add_subcommand("monkey", "Random input across all scenes");
  monkey->add_option("--frames", frames, "How many frames to play");
  monkey->callback([&] { RunMonkey(options, frames); });

  CLI::App* shots = app.add_subcommand("shots", "A picture of every scene, window and level");
  shots->add_option("folder", folder)->required();
  bool onlyCheck = false;
  shots->add_flag("--check", onlyCheck,
                  "Only look for black or mirrored margins in the pictures already there");
  shots->callback([&] {
    onlyCheck ? CheckMargins(folder) : TakeShots(options, HEARTHROAD_SOURCE_DIR "/tests/scripts", folder);
  });

  int level = 0;
  CLI::App* film = app.add_subcommand("film", "Film a level's walkthrough as the game plays it");
  film->add_option("level", level)->required();
  film->add_option("folder", folder, "Where its pictures go")->required();
  film->callback([&] { FilmWalkthrough(options, level, folder); });

  bool firstFrame = false;
  CLI::App* bench = app.add_subcommand("bench", "Measure speed and memory");
  bench->add_flag("--first-frame", firstFrame, "Only draw the first frame, for bench to time");
  bench->callback([&] { firstFrame ? DrawFirstFrame(options) : RunBench(options); });

  AddLevelCommands(app, options);
  AddMishapCommands(app, options);
  AddDeadEndCommand(app, options);

  // The macro handles parse errors and --help itself and returns CLI11's exit code from main;
  // other exceptions reach the handler below.
  CLI11_PARSE(app, argc, argv);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return 1;
}
