/*
 * Puts two separate gates before the analytics client: collection starts only with the player's
 * consent, and an event is recorded only once the privacy terms are accepted.
 */
#include "services/analytics_manager.h"

#include "platform/io/preferences.h"
#include "services/addresses.h"
#include "services/privacy.h"

// While nothing is saved, the default of 1 counts as consent, so a player has to withdraw it.
bool AnalyticsManager::ConsentIsGiven() { return Preferences::I().GetInt(SAVE_KEY_ENABLE_STATE, 1) > 0; }

void AnalyticsManager::SetConsentIsGiven(bool given) {
  Preferences::I().SetInt(SAVE_KEY_ENABLE_STATE, given);
}

Routine AnalyticsManager::StartUp() {
  co_await InitializeServices();
  ConsentGiven();
}

void AnalyticsManager::ConsentGiven() {
  if (!ConsentIsGiven()) return;
  AnalyticsClient::I().StartDataCollection();
  Log::Info("Start Data collection");
}

void AnalyticsManager::Record(std::string name, AnalyticsClient::Parameters parameters) {
  if (!PrivacyPolicyManager::IsAccepted()) return;
  AnalyticsClient::I().RecordEvent(std::move(name), std::move(parameters));
  AnalyticsClient::I().Flush();
}
