#pragma once

#include "level_source/source.h"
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
  // What a world arrow points at, if it stands within the reach; else null.
  static BaseInObject* TargetOf(const SceneObject& arrow,
                                float reach = std::numeric_limits<float>::infinity());

  // Takes a picture of each hint, unless the folder is empty. Given the steps that a player takes, it lets a
  // hint be passed over when all it asks for was ordered before a later hint came; a player who waits for the
  // hints sees them all.
  HintWatcher(Player& player, std::filesystem::path pictureFolder,
              const levels::Walkthrough* taken = nullptr);
  ~HintWatcher() { player_.afterFrame = nullptr; }

  // Throws unless the hints so far were all of the level's, in order and well placed.
  void ExpectAll() const;

 private:
  void Look();
  void CheckPlace(const SceneObject& box);
  bool PassedOver(const std::string& key, size_t hintsBefore) const;

  Player& player_;
  std::filesystem::path pictureFolder_;
  const levels::Walkthrough* taken_;
  // How many hints had come when each step was first taken.
  std::map<std::string, size_t, std::less<>> orderedBefore_;
  size_t noted_ = 0;
  std::vector<std::string> seen_, faults_;
  std::string shown_;
};
