#pragma once

#include <CLI/CLI.hpp>
#include <sstream>

#include "platform/engine.h"
#include "platform/gfx/display.h"

// Reads "1920x1080" into the options.
inline void SetWindowSize(EngineOptions& options, const std::string& text) {
  constexpr int kSmallest = 240;
  std::istringstream words(text);
  char by = 0;
  if (!(words >> options.width >> by >> options.height) || by != 'x' || !words.eof() ||
      std::min(options.width, options.height) < kSmallest ||
      std::max(options.width, options.height) > Display::kLargestSide) {
    throw std::invalid_argument("\"" + text + "\" is not a window size like 1920x1080");
  }
}

// An empty name would quietly stand for the default folder, or for the working one.
inline const CLI::Validator kFolderName(
    [](const std::string& folder) { return folder.empty() ? std::string("a folder name is needed") : ""; },
    "");

// The options that the game and the playtest tool share.
inline void AddCommonOptions(CLI::App& app, EngineOptions& options) {
  app.add_option_function<std::string>(
         "--data-dir", [&](const std::string& folder) { options.dataFolders = {folder}; },
         "The game data folder")
      ->type_name("DIR")
      ->check(kFolderName);
  app.add_option_function<std::string>(
         "--save-dir", [&](const std::string& folder) { options.saveFolder = folder; },
         "The folder for saves")
      ->type_name("DIR")
      ->check(kFolderName);
  app.add_option_function<std::string>(
         "--size", [&](const std::string& size) { SetWindowSize(options, size); }, "The size of the window")
      ->type_name("WxH");
}
