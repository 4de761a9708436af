#pragma once

// The saved result of one level.
struct LevelDumpData {
  float BestTime = 0;
  bool Passed = false;
  int EarnedStars = 0;  // Of the latest play, not the best.
  int BestScore = 0;

  bool operator==(const LevelDumpData&) const = default;
};
