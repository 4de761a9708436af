#pragma once

#include "level_source/source.h"
#include "playtest/player.h"

class BaseInObject;

// How a player acts when nothing asks him to: a patient one waits until nothing has been going on for a
// while, a quick one takes the next step the moment he can.
enum class Pace { Patient, Quick };

// Plays one level by taps, at a person's pace. A step is what a walkthrough lists: the id of an object, or
// '+' and the name of a bonus.
class LevelPlayer {
 public:
  static constexpr float kTapGap = 0.5f;

  // Takes over a level that is loading or in play, and closes its start window if that is still to do. The
  // clock starts with the first tap.
  explicit LevelPlayer(Player& player);
  // Opens the level first, with tutorials off.
  LevelPlayer(Player& player, int number, int mode = 0);
  // Loads the level's scene, making a profile if there is none. The start window opens in a moment.
  static void Enter(Player& player, int number, int mode, bool tutorials);

  // What now stands where the level put that id: a building's present level, a drop point's goods. May be
  // null.
  static BaseInObject* Find(const std::string& id);
  // Why the step cannot be taken now; empty when it can.
  static std::string Hindrance(const std::string& step);
  // The objects that can be ordered now, nearest to the camp first, and then the bonuses that are full.
  static levels::Walkthrough OpenSteps();
  static bool AllIdle();
  static bool Finished();
  // The clock, the stock and the tasks, in words.
  static std::string Situation();

  // Lets time pass until all are idle, no order waits and `calm` holds, and have been for a few seconds, or
  // until `enough` holds. Gives up after two minutes.
  void AwaitLull(const std::function<bool()>& calm = {}, const std::function<bool()>& enough = {});
  // Starts the clock, if need be, by a tap on bare ground.
  void Begin();
  // Taps whether or not it will have an effect.
  void Tap(const std::string& step);
  // Waits until the step can be taken, and takes it; at a patient pace, only once all is still. The first
  // gives up when it never can, the second throws.
  [[nodiscard]] bool TryTake(const std::string& step);
  void Take(const std::string& step);
  // Takes the steps until the level is won; throws if it is not.
  void Follow(const levels::Walkthrough& steps);
  // Follows the steps as far as they work, and from there finds a way of its own. Throws, saying why, when
  // there is none.
  void Win(levels::Walkthrough steps = {});
  // Whenever no order waits, takes the step that `choose` picks from the open ones, or none if it gives "".
  // Tells whether the level was won before the time ran out.
  bool PlayBy(const std::function<std::string(const levels::Walkthrough&)>& choose, float seconds);
  // Closes the award windows of a won level, until the finish window is at rest.
  void ReachFinishWindow();

  levels::Walkthrough taken;
  Pace pace = Pace::Quick;

 private:
  void CloseStartWindow();
  // Gives up once nothing has been going on for a while.
  bool Await(const std::function<bool()>& condition);
  bool FollowWhilePossible(const levels::Walkthrough& steps);

  Player& player_;
};
