#pragma once

#include "foundation/singleton.h"

// Keeps the stars that the current profile has collected towards the booster chest. The map's chest shows
// them by listening to the two events.
class GameBonusesProgressManager : public GlobalSingletonBehaviour<GameBonusesProgressManager> {
 public:
  static constexpr int kChestStars = 5;
  // The seconds between two stars on their way into the chest.
  static constexpr float kStarInterval = 0.2f;

  void Load();
  // At the end of a level. Stars that do not fit are lost.
  void AddStars(int countStars, int levelNumber);
  // Shows the new stars after a moment; they wait for the next visit if the map is gone by then.
  void OnMapLoaded();
  // The chest has been opened.
  void ClearOnUse();
  void CheatFill();

  int CountStars = 0;
  // How many of them the map has shown.
  int LastCountStars = 0;
  // The level that gave stars last; -1 once the chest has been opened.
  int LastPassedLevel = 0;

  // With the first slot to light, the number of stars, and the level from whose pin they fly.
  Event<int, int, int> OnStarsToShow;
  Event<> OnCleared;

 protected:
  void DoAwake() override;

 private:
  void Store(int countStars, int levelNumber);
  void ShowNewStars();
};
