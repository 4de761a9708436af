/*
 * Saves the acceptance of the privacy terms and activates the objects that waited for it, and lets
 * the player switch analytics on or off. Acceptance and consent are two saved values: the first
 * opens the game's objects, the second starts or stops the collection.
 */
#include "services/privacy.h"

#include "foundation/routine_helper.h"
#include "platform/host/host.h"
#include "platform/io/preferences.h"
#include "services/addresses.h"
#include "services/analytics_manager.h"

bool PrivacyPolicyManager::IsAccepted() { return Preferences::I().GetInt(PrivacyAcceptedKey) > 0; }

void PrivacyPolicyManager::OnCreate() {
  if (IsAccepted()) {
    UnlockBlockedObjects();
  } else {
    ShowNimbraPrivacy();
  }
  _privacyWindowNimbra->OnAccept.Subscribe(this, &PrivacyPolicyManager::UnlockBlockedObjects);
}

void PrivacyPolicyManager::UnlockBlockedObjects() {
  // On a later start this writes the same 1 again, which changes nothing.
  Preferences::I().SetInt(PrivacyAcceptedKey, 1);
  for (SceneObject* blocked : _blockedObjects) blocked->SetActive(true);
}

void DataPrivacyWindow::Describe(Fields& fields) {
  FIELDS(whileEnabled_, whileDisabled_);
  ACTION(OpenDataPrivacy);
  ACTION(DisableAnalytics);
  ACTION(EnableAnalytics);
}

void DataPrivacyWindow::OnCreate() { RoutineHelper::Run(InitializeServices()); }

void DataPrivacyWindow::OpenDataPrivacy() { Host::I().OpenLink(AddressOf(Address::AnalyticsPrivacy)); }

void DataPrivacyWindow::DisableAnalytics() {
  // Saved before ShowChoice, which reads the consent back from the preferences to decide which of
  // its two objects is active.
  AnalyticsManager::SetConsentIsGiven(false);
  AnalyticsClient::I().StopDataCollection();
  ShowChoice();
}

void DataPrivacyWindow::EnableAnalytics() {
  AnalyticsManager::SetConsentIsGiven(true);
  AnalyticsClient::I().StartDataCollection();
  ShowChoice();
}

void DataPrivacyWindow::ShowChoice() {
  whileEnabled_->SetActive(AnalyticsManager::ConsentIsGiven());
  whileDisabled_->SetActive(!AnalyticsManager::ConsentIsGiven());
}

void DataPrivacyButton::Describe(Fields& fields) {
  FIELDS(_dataPrivacyWindow);
  OPTIONAL_FIELDS(_button);
}

void DataPrivacyButton::OnCreate() {
  // A button that the scene names is preferred over the one on this object.
  if (!_button) _button = &Object().Require<Button>();
  _button->onClick.Subscribe(this, &DataPrivacyButton::OnClick);
}
