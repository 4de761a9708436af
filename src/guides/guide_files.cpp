/*
 * Turns the guides' JSON into plain records and back, and builds the folder names, file paths and
 * web addresses that belong to a level number. Reading goes through LooseRecord, while writing
 * uses an ordered JSON object so that the keys keep the order given here.
 */
#include "guides/guide_files.h"

#include <nlohmann/json.hpp>

#include "platform/io/files.h"

namespace {

constexpr size_t kMostPages = 100;
constexpr int kIndent = 2;

}  // namespace

std::string GuideItem::Words(const std::function<std::string(std::string_view key)>& textOf) const {
  std::string_view line = Text;
  // A line without an opening brace is itself one key, and an empty line is never looked up.
  if (line.find('{') == line.npos) return line.empty() ? "" : textOf(line);
  std::string words;
  for (;;) {
    // For "Tap {a} now" the first pass appends "Tap " and the text of "a", and leaves " now" for
    // the second. When `open` is npos, `close` becomes npos too, so a missing brace of either kind
    // ends the loop with the rest copied as it stands.
    const size_t open = line.find('{'), close = line.find('}', open);
    if (close == line.npos) return words.append(line);
    words.append(line.substr(0, open));
    words += textOf(line.substr(open + 1, close - open - 1));
    line.remove_prefix(close + 1);
  }
}

GuideRoot GuideRoot::Parse(std::string_view json, std::string file) {
  const Data data = Data::Parse(json, std::move(file));
  GuideRoot root;
  for (const Data& item : LooseRecord(data).Items("GuideItems")) {
    // The check comes before the push, so a list of 100 pages passes and the 101st page is
    // refused.
    if (root.GuideItems.size() == kMostPages) data.Fail("it has too many pages");
    const LooseRecord page(item);
    root.GuideItems.push_back(
        {page.Text("PictureName"), page.Text("VideoName"), page.Text("VideoUrl"), page.Text("Text")});
  }
  return root;
}

VideoGuideConfig VideoGuideConfig::From(const LooseRecord& record) {
  return {record.Text("DefaultVideoUrl"), record.Bool("UseYoutubeUrls"), record.Bool("UseLocalVideo")};
}

std::string VideoGuideConfig::ToJson() const {
  return nlohmann::ordered_json{{"DefaultVideoUrl", DefaultVideoUrl},
                                {"UseYoutubeUrls", UseYoutubeUrls},
                                {"UseLocalVideo", UseLocalVideo}}
      .dump(kIndent);
}

std::string VideoGuide::ToJson() const {
  return nlohmann::ordered_json{{"VideoUrl", VideoUrl}}.dump(kIndent);
}

// Two digits are a minimum: level 7 gives "Guide/Level07" and level 123 gives "Guide/Level123".
std::string GuideFolder(int levelNumber) { return fmt::format("Guide/Level{:02}", levelNumber); }

std::string FirstFileWith(std::string_view extension, const std::string& folder) {
  for (const std::string& name : Files::ListData(folder)) {
    // Only the name is lowered, so the caller has to pass the extension in lower case.
    if (LowerCase(name).ends_with(extension)) return fmt::format("{}/{}", folder, name);
  }
  return "";
}

std::string WalkthroughPage(std::string_view base, int levelNumber) {
  return fmt::format("{}{:02}", base, levelNumber);
}
