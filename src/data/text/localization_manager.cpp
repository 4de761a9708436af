/*
 * Loads one language's table and pictures in a coroutine, then answers static lookups from them. A
 * locale change starts a load or redirects the running one, and the language event follows once
 * both containers are replaced. The caption methods build keys out of task keys and look them up
 * the same way.
 */
#include "data/text/localization_manager.h"

#include <fmt/ranges.h>

#include "foundation/streaming_assets_loader.h"
#include "foundation/strings.h"
#include "platform/io/files.h"

namespace {

constexpr std::array kPictures = {"logo", "logo_ce"};
constexpr int kTopStage = 3;

std::string WithoutActParts(std::string_view key) {
  // Compares whole parts, so "title_act_mill_1" becomes "title_mill_1" while a part such as
  // "factory" stays.
  std::vector<std::string_view> parts = Strings::Split(key, "_");
  std::erase(parts, "act");
  return fmt::to_string(fmt::join(parts, "_"));
}

}  // namespace

void LocalizationManager::SetCurrentLocale(std::string code) {
  currentLocale = std::move(code);
  // A running load notices the new code itself; a second routine would fill the same containers
  // alongside it.
  if (!isLoading) StartRoutine(LoadLanguage());
}

Routine LocalizationManager::LoadLanguage() {
  isLoading = true;
  std::string code;
  std::string file;
  // Another language may be asked for while a file is read.
  do {
    // The copy shows after the wait whether the locale has changed. If so, the file just read is
    // dropped and the new one is read.
    code = currentLocale;
    file = co_await StreamingAssetsLoader::GetText(fmt::format("/Localization_{}/localization.csv", code));
  } while (code != currentLocale);

  localization = ParseLocalizationTable(file);
  if (localization.empty()) Log::Error("Localization_{}/localization.csv is missing or holds no text", code);
  localizationSprites.clear();
  for (const char* picture : kPictures) {
    const std::string path = fmt::format("Localization_{}/{}.png", code, picture);
    if (Sprite sprite = Sprite::FromFile(path)) {
      localizationSprites.emplace(picture, std::move(sprite));
    } else {
      Log::Error("{} is missing or not a picture", path);
    }
  }
  // Cleared before the event, so a subscriber that sets another locale can start a new load.
  isLoading = false;
  OnLanguageLoaded();
}

std::string LocalizationManager::GetLocalizedString(std::string_view id) {
  const LocalizationManager& manager = I();
  const auto found = manager.localization.find(id);
  if (found != manager.localization.end()) return found->second;
  // Before a table is loaded every key would count as missing, so nothing is reported then.
  if (!manager.localization.empty() && !id.empty()) manager.OnTextMissing(id);
  return std::string(id);
}

bool LocalizationManager::HasString(std::string_view id) { return I().localization.contains(id); }

Sprite LocalizationManager::GetSprite(std::string_view id) {
  const auto found = I().localizationSprites.find(id);
  return found == I().localizationSprites.end() ? Sprite() : found->second;
}

std::string LocalizationManager::GetVariantObjectValueByTask(const Task& task) {
  const std::string key = WithoutActParts("title_" + task.NotFormatedKey);
  const std::vector<std::string_view> halves = Strings::Split(key, Task::kVariantMark);
  if (halves.size() < 2) return GetLocalizedString(key);
  // The "act" parts were taken out above, and one goes back in right behind the mark.
  return GetLocalizedString(fmt::format("{}{}act_{}", halves[0], Task::kVariantMark, halves[1]));
}

std::string LocalizationManager::GetBuildObjectValueByKey(std::string_view objectTaskKey, int upgrade,
                                                          std::span<const Task> targetTasks) {
  if (objectTaskKey.empty() || objectTaskKey.back() < '0' || objectTaskKey.back() > '9') return {};
  // The key's last digit plus the upgrade: "1" with upgrade 1 gives 2, and "3" with upgrade 2
  // stays at 3.
  const int ownStage = std::clamp(objectTaskKey.back() - '0' + upgrade, 0, kTopStage);
  // The own stage comes first, then the others from the top: stage 2 tries 2, 3, 2, 1.
  for (const int stage : {ownStage, 3, 2, 1}) {
    const std::string stageKey =
        fmt::format("{}{}", objectTaskKey.substr(0, objectTaskKey.size() - 1), stage);
    for (const Task& task : targetTasks) {
      if (!task.IsVariant() || task.NotFormatedKey.find(stageKey) == std::string::npos) continue;
      const std::string title = GetLocalizedString(Strings::Replace(objectTaskKey, "act_", "title_"));
      // Only the title's last word is used. Trimming first keeps a trailing space from making that
      // word empty.
      return fmt::format("{} {}", GetVariantObjectValueByTask(task),
                         Strings::Split(Strings::Trim(title), " ").back());
    }
  }
  return {};
}
