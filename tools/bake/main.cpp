/*
 * Reads the command line and runs one of four tools: the full bake, a contact sheet, a level
 * preview or a search for unused content. Each subcommand fills local variables and has a callback
 * that uses them once its arguments are read. The exit code is 1 when a tool reports failure or
 * throws.
 */
#include <CLI/CLI.hpp>

#include "bake/contact_sheet.h"
#include "bake/level_preview.h"
#include "bake/steps.h"
#include "bake/unused.h"

int main(int argc, char** argv) try {
  CLI::App app("Turns the sources under content/ into the game data folder.", "bake");
  // Exactly one subcommand runs, which is why they can share input and output.
  app.require_subcommand(1);
  std::string input, output;
  // Set by the two tools that return a result; from the other two, only an exception leads to a
  // failing exit code.
  bool succeeded = true;

  // Stays empty when neither the option nor the environment variable is given.
  std::optional<bake::Path> cache;
  std::string player;
  CLI::App* all = app.add_subcommand("all", "Bring the game data folder up to date");
  all->add_option("content", input, "The content folder")->required()->check(CLI::ExistingDirectory);
  all->add_option("data", output, "The game data folder")->required();
  all->add_option("--cache", cache, "A cache to share with other builds")->envname("HEARTHROAD_BAKE_CACHE");
  all->add_option("--player", player, "The game's playtest program, which films the walkthroughs")
      ->check(CLI::ExistingFile);
  all->callback([&] {
    bake::Bakery bakery(input, output, cache);
    // An absolute path still holds for a program that is started in another folder.
    if (!player.empty()) bakery.SetPlayer(std::filesystem::absolute(player));
    succeeded = bakery.Run(bake::kSteps, bake::kLateSteps);
  });

  double zoom = 1;
  std::vector<std::string> only;
  CLI::App* sheet = app.add_subcommand("sheet", "Draw the sprites of an SVG file side by side");
  sheet->add_option("file", input, "The SVG file")->required()->check(CLI::ExistingFile);
  sheet->add_option("picture", output, "The PNG file to write")->required();
  sheet->add_option("--zoom", zoom, "Pixels to a unit")->check(CLI::PositiveNumber);
  // "a,b" gives two ids.
  sheet->add_option("--only", only, "The ids to draw")->delimiter(',');
  sheet->callback([&] { bake::DrawContactSheet(input, output, zoom, only); });

  std::string content = "content";
  bool plain = false;
  CLI::App* level = app.add_subcommand("level", "Draw a level's background with its things on it");
  level->add_option("file", input, "The level's source")->required()->check(CLI::ExistingFile);
  level->add_option("picture", output, "The PNG or JPEG file to write")->required();
  level->add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
  level->add_flag("--plain", plain, "Leave out the grid and the ids");
  level->callback([&] { bake::DrawLevelPreview(input, content, output, !plain); });

  std::vector<std::string> code;
  std::string families;
  CLI::App* unused = app.add_subcommand("unused", "List the content that the game never asks for");
  unused->add_option("content", input, "The content folder")->required()->check(CLI::ExistingDirectory);
  unused->add_option("--code", code, "The folders of the game's code")
      ->required()
      ->check(CLI::ExistingDirectory);
  unused->add_option("--families", families, "The families of names that the code builds")
      ->required()
      ->check(CLI::ExistingFile);
  unused->callback([&] { succeeded = bake::ReportUnused(input, {code.begin(), code.end()}, families); });

  // The callbacks run inside this macro, so the variables that they capture by reference are still
  // alive. It returns from main itself on a wrong command line or a request for help.
  CLI11_PARSE(app, argc, argv);
  return succeeded ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "bake: {}\n", error.what());
  return 1;
}
