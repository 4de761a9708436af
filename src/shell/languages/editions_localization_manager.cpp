/*
 * Trims the scene's list of languages to those the data folder holds, then applies one and records
 * it in the preferences. The trimming in OnCreate has to come before the choice in OnStart,
 * because the lookups go through whatever the vector still holds. SetLocale carries a choice to
 * the preferences, the loaded texts and the listeners of OnChangeLocale.
 */
#include "shell/languages/editions_localization_manager.h"
#include "shell/languages/localization_layout.h"

#include <algorithm>

#include "data/text/localization_manager.h"
#include "platform/host/host.h"
#include "platform/io/preferences.h"
#include "shell/project_settings.h"

namespace {
constexpr const char* kSavedLocale = "saved locale";
constexpr const char* kSavedLanguage = "saved language";
constexpr const char* kSavedSystemLanguage = "saved system language";
}  // namespace

std::string LocalizationGroup::Locale() const {
  switch (systemLanguage) {
    case SystemLanguage::Czech:
      return "cs";
    case SystemLanguage::Dutch:
      return "nl";
    case SystemLanguage::French:
      return "fr";
    case SystemLanguage::German:
      return "de";
    case SystemLanguage::Polish:
      return "pl";
    case SystemLanguage::Russian:
      return "ru";
    case SystemLanguage::English:
      break;
  }
  // A value outside the enum also ends here, just as English does.
  return "en";
}

EditionsLocalizationManager& EditionsLocalizationManager::Find() {
  auto* manager = World::I().FindFirst<EditionsLocalizationManager>();
  if (!manager) throw DataError("the scene has no EditionsLocalizationManager");
  manager->EnsureCreated();
  return *manager;
}

void EditionsLocalizationManager::OnCreate() {
  const LocalizationLayout layout = FindDeveloperLocalization();
  // LocalizationPanel's buttons keep references into this vector, so it must not change once they
  // are made.
  std::erase_if(localizationGroups,
                [&](const LocalizationGroup& group) { return !IsOffered(group, layout); });
  TryDeleteNonexistentSavedLanguage();
}

void EditionsLocalizationManager::OnStart() {
  const LocalizationGroup* active = ActiveLocale();
  // With French saved and offered, French is set again. With nothing saved and an offered device
  // language, the priority rules decide. An empty list goes that way too, since front() needs an
  // element.
  if (active && Preferences::I().Has(kSavedLocale)) {
    SetLocale(*active);
  } else if (active || localizationGroups.empty()) {
    SetPriorityLanguage();
  } else {
    SetLocale(localizationGroups.front());
  }
}

const LocalizationGroup* EditionsLocalizationManager::ActiveLocale() const {
  return GroupOf(Preferences::I().GetText(kSavedLocale, Host::I().Language()));
}

void EditionsLocalizationManager::SetLocale(const LocalizationGroup& group) {
  const std::string code = group.Locale();
  for (const char* key : {kSavedLocale, kSavedLanguage, ProjectSettings::SavedLanguageKey}) {
    Preferences::I().SetText(key, code);
  }
  Preferences::I().SetInt(kSavedSystemLanguage, static_cast<int>(group.systemLanguage));
  LocalizationManager::I().SetCurrentLocale(code);
  Log::Info("Language: {}", code);
  // Raised last, so that listeners asking ActiveLocale already get the new language.
  OnChangeLocale();
}

const LocalizationGroup& EditionsLocalizationManager::GetPriorityLocalizationGroup() const {
  if (localizationGroups.empty()) throw DataError("EditionsLocalizationManager - not exists any language!");
  const LocalizationGroup* group = useDefaultSystemLanguage ? GroupOf(Host::I().Language()) : nullptr;
  if (!group) group = GroupOf("en");
  // For a device set to "pl", a list of German and English gives English, and one of German and
  // French gives German.
  return group ? *group : localizationGroups.front();
}

const LocalizationGroup* EditionsLocalizationManager::GroupOf(const std::string& code) const {
  const auto found = std::ranges::find(localizationGroups, code, &LocalizationGroup::Locale);
  return found == localizationGroups.end() ? nullptr : &*found;
}

void EditionsLocalizationManager::TryDeleteNonexistentSavedLanguage() const {
  const std::string saved = Preferences::I().GetText(kSavedLanguage);
  // A stale code left here would keep ActiveLocale from turning to the device's language.
  if (!saved.empty() && !GroupOf(saved)) Preferences::I().Remove(kSavedLocale);
}
