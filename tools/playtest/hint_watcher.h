#pragma once

#include "playtest/player.h"

class BaseInObject;

// Reads the hints of a level's tutorial as they appear, and checks that each leaves its arrows and their
// targets in sight.
class HintWatcher {
 public:
  // The keys of the level's hints, in their order. Empty for a level without a tutorial.
  static std::vector<std::string> HintsOf(int level);
  // The level objects that arrows now point at; with a reach, only those that stand within it of their arrow.
  static std::vector<BaseInObject*> Targets(float reach = std::numeric_limits<float>::infinity());

  // Takes a picture of each hint, unless the folder is empty.
  HintWatcher(Player& player, std::filesystem::path pictureFolder);
  ~HintWatcher() { player_.afterFrame = nullptr; }

  // Throws unless the hints so far were all of the level's, in order and well placed.
  void ExpectAll() const;

 private:
  void Look();
  void CheckPlace(const SceneObject& box);

  Player& player_;
  std::filesystem::path pictureFolder_;
  std::vector<std::string> seen_, faults_;
  std::string shown_;
};
