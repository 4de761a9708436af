/*
 * Recognises how the data folder arranges its languages by probing for telltale files, then tells
 * whether a single language is there. The layout that the first function finds is handed to the
 * second, which looks only in the places that belong to it. With UNDEFINED, no language is
 * offered.
 */
#include "shell/languages/localization_layout.h"

#include "platform/io/files.h"
#include "shell/languages/editions_localization_manager.h"

using enum LocalizationLayout;

namespace {

// Whether there is a file or folder for any of the names, each put in place of the "{}".
bool AnyExists(std::string_view pattern, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [&](std::string_view name) {
    return Files::DataPath(fmt::format(fmt::runtime(pattern), name)).has_value();
  });
}

}  // namespace

LocalizationLayout FindDeveloperLocalization() {
  // Once this folder exists it alone decides, and the "Localization_xx" folders are not looked at.
  if (Files::DataPath("Localization")) {
    if (Files::DataPath("Localization/string_table.csv")) return VELMAR;
    if (AnyExists("Localization/{}", {"_English", "_Default", "English", "Default"})) return WENDLE;
    Log::Warning("undefined template or localization folder is empty! manager is disabled");
    return UNDEFINED;
  }
  if (AnyExists("Localization_{}/string_table.csv", {"en", "cs", "nl", "fr", "pl", "ru", "de"}))
    return VELMAR;
  if (AnyExists("Localization_{}/localization.csv", {"en", "fr", "de", "ru"})) return DORVASK;
  if (Files::DataPath("Resources/Localization/RuntimeData")) return LUMENHARTH;
  Log::Warning("undefined template! manager is disabled");
  return UNDEFINED;
}

bool IsOffered(const LocalizationGroup& group, LocalizationLayout layout) {
  if (layout == WENDLE) {
    const std::string name(EnumName(group.systemLanguage));
    // English needs no folder of its own, because "Default" alone is enough to recognise this
    // layout. French passes with either "French" or "_French".
    return group.systemLanguage == SystemLanguage::English ||
           AnyExists("Localization/{}", {name, '_' + name});
  }
  if (layout == VELMAR) return AnyExists("Localization_{}", {group.Locale()});
  // A folder without its table would show nothing but keys.
  return layout == DORVASK && AnyExists("Localization_{}/localization.csv", {group.Locale()});
}
