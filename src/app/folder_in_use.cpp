/*
 * Explains a refused start, first on the terminal and then, when the game would run in a window,
 * in a message box. The wording comes from the localization tables in the data folders, with a
 * built-in English text to fall back on. The language is read straight from the preferences file,
 * because main calls this when the Game could not be constructed.
 */
#include "app/folder_in_use.h"

#include <nlohmann/json.hpp>

#include <iostream>

#include "data/text/localization_table.h"
#include "platform/host/host.h"
#include "shell/project_settings.h"

namespace {

constexpr const char* kKey = "msg_saves_in_use";
constexpr const char* kFont = "Fonts/Regular.ttf";

// The language that the player chose in the game, else the desktop's.
std::string LanguageOf(const EngineOptions& options) {
  const std::optional<std::string> saved = Files::ReadFile(options.saveFolder / "preferences.json");
  // With exceptions turned off, a missing or damaged file gives a discarded value instead of a
  // throw. That is no object, so the desktop's language is used.
  const nlohmann::json preferences = nlohmann::json::parse(saved.value_or(""), nullptr, false);
  const auto chosen =
      preferences.is_object() ? preferences.find(ProjectSettings::SavedLanguageKey) : preferences.end();
  if (chosen != preferences.end() && chosen->is_string()) return chosen->get<std::string>();
  return Host::LanguageOf(options.language);
}

std::optional<std::string> TextIn(const EngineOptions& options, const std::string& language) {
  // The folders are tried in their order, and the first table that has the key wins.
  for (const std::filesystem::path& folder : options.dataFolders) {
    const std::optional<std::string> file =
        Files::ReadFile(folder / fmt::format("Localization_{}/localization.csv", language));
    const LocalizationTable table = ParseLocalizationTable(file.value_or(""));
    if (const auto found = table.find(kKey); found != table.end()) return found->second;
  }
  return std::nullopt;
}

}  // namespace

void TellFolderInUse(const EngineOptions& options, const Files::FolderInUse& refusal) {
  std::cerr << "hearthroad: " << refusal.what() << ": close that game first\n";
  if (options.screen != EngineOptions::Screen::Window) return;
  const std::optional<std::string> text = TextIn(options, LanguageOf(options));
  const std::string folder = refusal.folder.string();
  const auto font = std::ranges::find_if(options.dataFolders, [](const std::filesystem::path& data) {
    return std::filesystem::exists(data / kFont);
  });
  // The box needs the game's font, so without one in a data folder the terminal line is all the
  // player gets.
  if (font == options.dataFolders.end()) return;
  const std::string message =
      text ? FormatText(*text, {folder})
           : fmt::format(
                 "{} is already running on these saves, in another window. Close that one, then start "
                 "again.\n{}",
                 options.title, folder);
  Host::ShowMessage(options.title, message, (*font / kFont).string());
}
