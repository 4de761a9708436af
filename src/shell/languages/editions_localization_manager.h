#pragma once

#include <string>
#include <vector>

#include "platform/gfx/sprite.h"
#include "platform/scene/component.h"

// The numbers are kept in the preferences.
enum class SystemLanguage {
  Czech = 7,
  Dutch = 9,
  English = 10,
  French = 14,
  German = 15,
  Polish = 27,
  Russian = 30
};

// A language that the game may offer.
struct LocalizationGroup {
  void Describe(Fields& fields) { FIELDS(systemLanguage, name, flag); }
  // Its two-letter code.
  std::string Locale() const;

  SystemLanguage systemLanguage = SystemLanguage::English;
  // What its speakers call it.
  std::string name;
  Sprite flag;
};

// Offers the languages whose texts are in the game data folder, and picks one when its scene starts: the
// saved choice, else the device's language, else the first.
class EditionsLocalizationManager : public Component {
 public:
  // The one of the scene. Throws when there is none.
  static EditionsLocalizationManager& Find();

  void Describe(Fields& fields) override { FIELDS(localizationGroups, useDefaultSystemLanguage); }
  void OnCreate() override;
  void OnStart() override;

  const std::vector<LocalizationGroup>& LocalizationGroups() const { return localizationGroups; }
  // The saved choice, or without one the device's language; null when that is not offered.
  const LocalizationGroup* ActiveLocale() const;
  // Saves the choice and loads its texts.
  void SetLocale(const LocalizationGroup& group);
  // Throws when no language is offered.
  const LocalizationGroup& GetPriorityLocalizationGroup() const;
  void SetPriorityLanguage() { SetLocale(GetPriorityLocalizationGroup()); }

  Event<> OnChangeLocale;

 private:
  const LocalizationGroup* GroupOf(const std::string& code) const;
  void TryDeleteNonexistentSavedLanguage() const;

  std::vector<LocalizationGroup> localizationGroups;
  // Prefers the device's language to English.
  bool useDefaultSystemLanguage = true;
};
