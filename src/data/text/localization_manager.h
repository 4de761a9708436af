#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "data/level/task.h"
#include "data/text/localization_table.h"
#include "foundation/singleton.h"
#include "platform/gfx/sprite.h"

// Turns keys into the texts and pictures of the current language.
class LocalizationManager : public GlobalSingletonBehaviour<LocalizationManager> {
 public:
  const std::string& CurrentLocale() const { return currentLocale; }
  // Loads that language over the next frames. The old texts serve until the new ones are there.
  void SetCurrentLocale(std::string code);
  bool IsLoading() const { return isLoading; }

  // The key itself when the table lacks it.
  static std::string GetLocalizedString(std::string_view id);
  static bool HasString(std::string_view id);
  // The text with its "{0}", "{1}"... filled in.
  template <class... Args>
  static std::string Format(std::string_view id, const Args&... arguments) {
    return FormatText(GetLocalizedString(id), {fmt::to_string(arguments)...});
  }
  // "logo" or "logo_ce"; empty when it is not loaded.
  static Sprite GetSprite(std::string_view id);

  // The caption of an object whose task is a variant.
  static std::string GetVariantObjectValueByTask(const Task& task);
  // The caption of a production building at level `upgrade`; empty unless a variant task is about it.
  static std::string GetBuildObjectValueByKey(std::string_view objectTaskKey, int upgrade,
                                              std::span<const Task> targetTasks);

  Event<> OnLanguageLoaded;
  // A key was asked for that the loaded table lacks. For the tools that check content.
  Event<std::string_view> OnTextMissing;

 private:
  Routine LoadLanguage();

  std::string currentLocale = "en";
  LocalizationTable localization;
  std::map<std::string, Sprite, std::less<>> localizationSprites;
  bool isLoading = false;
};
