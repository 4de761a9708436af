/*
 * Makes a flag button for each offered language and keeps the marks and the opener's flag in step
 * with the manager. A tap only calls SetLocale; the OnChangeLocale event that follows makes the
 * buttons check themselves again, so none has to know which was chosen before.
 */
#include "shell/languages/localization_panel.h"

#include "foundation/windows/window_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/languages/editions_localization_manager.h"

void LocalizationChangeButton::Describe(Fields& fields) { FIELDS(buttonImage, label, selectedLocaleObject); }

void LocalizationChangeButton::SetDataOnInstantiate(const LocalizationGroup& group) {
  auto& manager = EditionsLocalizationManager::Find();
  Object().SetName(std::string(EnumName(group.systemLanguage)));
  buttonImage->sprite = group.flag;
  label->text = group.name;
  Object().Require<Button>().onClick.Subscribe(this, [&manager, &group] { manager.SetLocale(group); });
  const auto mark = [this, &manager, &group] {
    // Compares addresses, so the group must be the manager's own element; a copy would not match.
    selectedLocaleObject->SetActive(manager.ActiveLocale() == &group);
  };
  manager.OnChangeLocale.Subscribe(this, mark);
  // The event tells only of later changes, so the first state is set by hand.
  mark();
}

void LocalizationPanel::OnCreate() {
  for (const LocalizationGroup& group : EditionsLocalizationManager::Find().LocalizationGroups()) {
    buttonTemplate.Make<LocalizationChangeButton>(flags).SetDataOnInstantiate(group);
  }
}

void OpenLocalizationPanelButton::Describe(Fields& fields) { FIELDS(buttonImage, localizationPanel); }

void OpenLocalizationPanelButton::OnStart() {
  auto& manager = EditionsLocalizationManager::Find();
  if (manager.LocalizationGroups().size() < 2) return Object().SetActive(false);
  manager.OnChangeLocale.Subscribe(this, &OpenLocalizationPanelButton::UpdateLocaleImage);
  Object().Require<Button>().onClick.Subscribe(
      this, [this] { ZMT_WindowManager::I().OpenModal(localizationPanel->Object().Name()); });
  UpdateLocaleImage();
}

void OpenLocalizationPanelButton::UpdateLocaleImage() {
  // With no active language the picture stays as it was.
  if (const auto* group = EditionsLocalizationManager::Find().ActiveLocale())
    buttonImage->sprite = group->flag;
}
