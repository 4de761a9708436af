/*
 * Enters the component types of the services in the given registry, grouped by subject.
 */
#include "services/components.h"

#include "services/analytics_manager.h"
#include "services/privacy.h"
#include "services/publisher_links.h"
#include "services/rate_us_window.h"
#include "services/scene_helpers.h"
#include "services/testers.h"

void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Add<NeedsAddress, AnalyticsManager, TestersFeatures, TesterOnly>();
  registry.Add<PrivacyPolicyManager, PrivacyWindowNimbra, DataPrivacyWindow, DataPrivacyButton>();
  registry.Add<RateUsWindow, LinkButton, HyperLinkNimbraOpen, GamesNimbraLink>();
  registry.Add<OpenTemplateService, TweenEdition, Hideable>();
  registry.Add<AnalyticsOnly, AnalyticsDisableOnly, AppleOnly, DesktopOnly, MacOnly, MobileOnly>();
  // GoogleAndAppStoreComponent derives from GoogleAndAppStoreOnly and is still added by its own
  // name, as GamesNimbraLink is above.
  registry.Add<GoogleAndAppStoreOnly, GoogleAndAppStoreComponent>();
}
