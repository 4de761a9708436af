/*
 * Publishes ready-made files as they are, and joins each language's CSV files into one table. Both
 * steps hand their output to the bakery, which claims the paths and skips unchanged files.
 */
#include "bake/steps.h"

namespace bake {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/andika";

// An empty target puts the files at the top of the data folder: data/a/b.json becomes a/b.json.
constexpr std::pair<std::string_view, std::string_view> kCopiedFolders[] = {
    {"scenes", "Scenes"}, {"templates", "Templates"}, {"animations", "Animations"}, {"data", ""}};

}  // namespace

void CopyFiles(Bakery& bakery) {
  for (const auto& [from, to] : kCopiedFolders) {
    const Path folder = bakery.Content() / from;
    for (const Path& file : FilesUnder(folder))
      bakery.PublishFile(to / file.lexically_relative(folder), file);
  }
  for (const std::string_view weight : {"Regular", "Bold"}) {
    bakery.PublishFile(fmt::format("Fonts/{}.ttf", weight),
                       fmt::format("{}/Andika-{}.ttf", kFontFolder, weight));
  }
}

void JoinTexts(Bakery& bakery) {
  struct Table {
    std::string text;
    std::map<std::string, std::string> sourceOfKey;
  };
  std::map<std::string, Table> languages;
  for (const Path& file : FilesUnder(bakery.Content() / "text", ".csv")) {
    Table& table = languages[file.parent_path().filename()];
    const std::string name = bakery.NameOf(file);
    for (const std::string& line : Split(ReadFile(file), "\r\n")) {
      if (line.starts_with('#')) continue;
      const std::string key = line.substr(0, line.find(','));
      // Without a comma, find gives npos and the key is the whole line; a line such as ",text" has
      // an empty key.
      if (key.empty() || key == line) {
        bakery.Report(name, fmt::format("\"{}\" is not key,text", line));
      } else if (const auto [first, isNew] = table.sourceOfKey.emplace(key, name); !isNew) {
        bakery.Report(name, fmt::format("{} is already in {}", key, first->second));
      } else {
        table.text += line + '\n';
      }
    }
  }
  // A copy, taken before the loop appends to the tables. The lookup also creates an English table
  // if there were no files for it.
  const std::string english = languages["en"].text;
  for (auto& [language, table] : languages) {
    // The first line with a key wins, so English shows wherever a translation lags behind.
    if (language != "en") table.text += "# English\n" + english;
    bakery.PublishText(fmt::format("Localization_{}/localization.csv", language), table.text);
  }
}

}  // namespace bake
