#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "data/saves/player_profile_manager.h"
#include "data/slot_prize_type.h"
#include "data/text/localization_item.h"
#include "data/text/localization_table.h"
#include "data/user_data.h"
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

// Labels of one family, such as the captions of a list's entries, are one label copied: the same name and
// box, in a parent of the same size.
std::string FamilyOf(const Text& label) {
  const SceneObject& object = label.Object();
  const Vec2 box = object.RectSize(), around = object.Parent() ? object.Parent()->RectSize() : Vec2(0);
  return fmt::format("{} {:.0f}x{:.0f} in {:.0f}x{:.0f}", object.Name(), box.x, box.y, around.x, around.y);
}

// Whether the letters keep clear of the sides of the tile that holds the label, if its parent is one.
bool KeepsMargin(const Text& label) {
  constexpr float kMargin = 0.04f;  // Of the tile's width, on either side.
  const SceneObject& object = label.Object();
  if (!object.Parent() || object.Parent()->RectSize().x < object.RectSize().x) return true;
  const Rect box = object.WorldRect(), tile = object.Parent()->WorldRect();
  const float width = label.LinesWidth() * box.Size().x / object.RectSize().x;
  const float left = box.min.x + (box.Size().x - width) * PointOf(label.align).x;
  const float margin = tile.Size().x * kMargin;
  return left >= tile.min.x + margin && left + width <= tile.max.x - margin;
}

// A family's labels keep clear of their tiles' sides, and when their texts are all about as long, as for the
// names of like things, they break into as many lines each.
void CheckFamilies(const SceneObject& root, const std::string& language) {
  constexpr float kAboutAsLong = 1.5f;  // The longest text against the shortest.
  std::map<std::string, std::vector<const Text*>> families;
  for (const Text* label : root.GetAllBelow<Text>())
    if (label->Object().IsActive() && !label->text.empty() && label->wrap && label->Object().RectSize().x > 0)
      families[FamilyOf(*label)].push_back(label);
  for (const auto& [family, labels] : families) {
    if (labels.size() < 2) continue;
    for (const Text* label : labels)
      if (!KeepsMargin(*label))
        Log::Error("{} ({}): \"{}\" leaves no margin in its tile", label->LogName(), language, label->text);
    const auto [shortest, longest] = std::ranges::minmax(labels, {}, &Text::PreferredWidth);
    if (longest->PreferredWidth() > shortest->PreferredWidth() * kAboutAsLong) continue;
    const auto [fewest, most] = std::ranges::minmax(labels, {}, &Text::LineCount);
    if (fewest->LineCount() != most->LineCount())
      Log::Error("{} ({}): \"{}\" takes {} lines beside \"{}\" on {}", family, language, most->text,
                 most->LineCount(), fewest->text, fewest->LineCount());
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
    // A new player, and then one whose tools are all at their best, which gives the longest of their labels.
    PlayerProfileManager::I().CreateProfile("Player");
    PlayerProfileManager::I().SetCurrentProfile("Player");
    for (const bool best : {false, true}) {
      constexpr int kAllStars = 75;
      for (int tool = 0; best && tool < static_cast<int>(SlotPrizeType::Gem); ++tool)
        UserData::I().AddSlotPrizeValue(static_cast<SlotPrizeType>(tool), kAllStars);
      // The list of the comics is made when it first opens.
      player.GoToScene(TransitionManager::ID_SCENE_MENU);
      player.Pass(1);
      player.Tap("CutscenesButton");
      player.Pass(1);
      for (const SceneObject* root : World::I().Roots()) CheckFamilies(*root, language);
      for (const int index : Scenes::I().Indexes()) {
        player.GoToScene(index);
        player.Pass(3);
        for (const SceneObject* root : World::I().Roots()) {
          if (!best) CheckFixedLabels(*root, language, table);
          CheckFamilies(*root, language);
        }
      }
    }
    faults += player.log.errors.size();
  }
  if (faults > 0) throw PlaytestFailure(fmt::format("{} faults in the languages", faults));
}
