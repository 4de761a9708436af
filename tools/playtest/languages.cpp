#include <algorithm>
#include <regex>
#include <set>

#include "data/text/localization_item.h"
#include "data/text/localization_table.h"
#include "platform/io/files.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "playtest/commands.h"
#include "shell/transition_manager.h"

namespace {

constexpr const char* kLanguages[] = {"en", "fr", "de", "ru", "nl", "pl", "cs"};
// A name or a short title may well be the same in two languages.
constexpr int kWordsOfASentence = 4;

LocalizationTable TableOf(const std::string& language) {
  const std::string path = "Localization_" + language + "/localization.csv";
  const std::string file = Files::ReadData(path).value_or("");
  // The English texts that the bake puts after a language's own do not count as translated.
  return ParseLocalizationTable(file.substr(0, file.find("# English\n")));
}

// The placeholders and tags of a text.
std::multiset<std::string> MarksOf(const std::string& text) {
  static const std::regex mark(R"(\{[^}]*\}|<[^>]*>)");
  return {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
}

// No text may leave its box, nor shrink below this to stay in it.
constexpr float kSmallestText = 28;

// A task's line in the level, with the largest count that a level shows.
void CheckTaskLines(const std::string& language, const LocalizationTable& table) {
  SceneObject& line = Template::Named("hud/task_line").InstantiateInactive();
  Text& letters = line.Require<Text>();
  for (const auto& [key, text] : table) {
    if (!key.starts_with("task_")) continue;
    letters.text = FormatText(text, {"10"}) + " (10/10)";
    if (letters.Overflows() || letters.FittedSize() < kSmallestText)
      Log::Error("{} ({}): \"{}\" does not fit its task line", key, language, text);
  }
  line.Destroy();
}

void CheckTable(const std::string& language, const LocalizationTable& table,
                const LocalizationTable& english) {
  const auto fail = [&](const std::string& key, const char* fault) {
    Log::Error("{} ({}): {}", key, language, fault);
  };
  for (const auto& [key, text] : english) {
    if (!table.contains(key)) fail(key, "the text is missing");
  }
  SceneObject& label = Template::Named("ui/label").InstantiateInactive();
  Text& letters = label.Require<Text>();
  for (const auto& [key, text] : table) {
    letters.text = text;
    if (!letters.MissingGlyphs().empty()) fail(key, "the font lacks one of its letters");
    const auto source = english.find(key);
    if (source == english.end()) {
      fail(key, "English has no such key");
    } else if (MarksOf(text) != MarksOf(source->second)) {
      fail(key, "its placeholders or tags differ from the English ones");
    } else if (language != "en" && text == source->second &&
               std::ranges::count(text, ' ') + 1 >= kWordsOfASentence) {
      fail(key, "it is still in English");
    }
  }
  label.Destroy();
  CheckTaskLines(language, table);
}

// Reaches the labels of closed windows too.
void CheckFixedLabels(const SceneObject& root, const std::string& language, const LocalizationTable& table) {
  for (const LocalizationItem* item : root.GetAllBelow<LocalizationItem>()) {
    Text* label = item->Object().Get<Text>();
    if (!label || item->stringId.empty()) continue;
    const auto text = table.find(item->stringId);
    if (text == table.end()) {
      Log::Error("{} ({}): no text for \"{}\"", label->LogName(), language, item->stringId);
      continue;
    }
    label->text = text->second;
    if (label->Overflows() || label->FittedSize() < kSmallestText)
      Log::Error("{} ({}): \"{}\" does not fit", item->stringId, language, label->text);
  }
}

}  // namespace

void CheckLanguages(const EngineOptions& options) {
  size_t faults = 0;
  for (const std::string language : kLanguages) {
    if (options.language != "en" && options.language != language) continue;
    EngineOptions speaking = options;
    speaking.language = language;
    Player player(speaking);
    const LocalizationTable table = TableOf(language);
    CheckTable(language, table, TableOf("en"));
    // The language is chosen in the menu.
    player.GoToScene(TransitionManager::ID_SCENE_MENU);
    player.Pass(1);
    for (const int index : Scenes::I().Indexes()) {
      player.GoToScene(index);
      player.Pass(3);
      for (const SceneObject* root : World::I().Roots()) CheckFixedLabels(*root, language, table);
    }
    faults += player.log.errors.size();
  }
  if (faults > 0) throw PlaytestFailure(fmt::format("{} faults in the languages", faults));
}
