#pragma once

#include "level_source/source.h"
#include "playtest/player.h"

class BaseInObject;

// Plays one level by taps, at a person's pace. A step is what a walkthrough lists: the id of an object, or '+'
// and the name of a bonus.
class LevelPlayer {
 public:
  static constexpr float kTapGap = 0.5f;

  // Opens the level with tutorials off and closes its start window. The clock starts with the first tap.
  LevelPlayer(Player& player, int number, int mode = 0);

  // What now stands where the level put that id: a building's present level, a drop point's goods. May be null.
  static BaseInObject* Find(const std::string& id);
  // Why the step cannot be taken now; empty when it can.
  static std::string Hindrance(const std::string& step);
  // The objects that can be ordered now, nearest to the camp first, and then the bonuses that are full.
  static levels::Walkthrough OpenSteps();
  static bool AllIdle();
  static bool Finished();

  // Taps whether or not it will have an effect.
  void Tap(const std::string& step);
  // Waits until the step can be taken, and takes it. Throws when it never can.
  void Take(const std::string& step);
  // Takes the steps until the level is won; throws if it is not.
  void Follow(const levels::Walkthrough& steps);
  // Whenever a character is free, takes the step that `choose` picks from the open ones, or none if it gives "".
  // Tells whether the level was won before the time ran out.
  bool PlayBy(const std::function<std::string(const levels::Walkthrough&)>& choose, float seconds);

  levels::Walkthrough taken;

 private:
  Player& player_;
};
