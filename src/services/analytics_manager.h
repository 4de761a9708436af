#pragma once

#include "foundation/singleton.h"
#include "platform/online/analytics_client.h"

// Records the game's seven events, once the privacy terms are accepted and for as long as the player
// consents.
class AnalyticsManager : public GlobalSingletonBehaviour<AnalyticsManager> {
 public:
  static constexpr const char* SAVE_KEY_ENABLE_STATE = "AnalyticsIsEnabled";

  // Null in a run without analytics.
  static AnalyticsManager* I() { return Inited() ? &Instance() : nullptr; }

  void Describe(Fields& fields) override { FIELDS(autoLevelStartedAnalytics); }
  void OnStart() override { StartRoutine(StartUp()); }

  static bool ConsentIsGiven();
  static void SetConsentIsGiven(bool given);
  // Starts the collection if the player consents.
  void ConsentGiven();

  void TrophyPanelOpened() { Record("ScreenTrophiesOpened"); }
  void SettingsPanelOpened() { Record("ScreenSettingsOpened"); }
  void MapOpened() { Record("ScreenMapOpened"); }
  void AllTrophiesWon() { Record("AllTrophiesWon"); }
  void LevelStarted(int levelNumber) { Record("LevelStarted", {{"levelNumber", levelNumber}}); }
  void LevelRestarted(int levelNumber) { Record("LevelRestarted", {{"levelNumber", levelNumber}}); }
  void LevelCompleted(int levelNumber, int stars) {
    Record("LevelCompleted", {{"levelNumber", levelNumber}, {"stars", stars}});
  }

  // Whether the map tells of each level that the player opens.
  bool autoLevelStartedAnalytics = true;

 private:
  Routine StartUp();
  void Record(std::string name, AnalyticsClient::Parameters parameters = {});
};
