#pragma once

#include "data/level/level.h"
#include "foundation/singleton.h"
#include "platform/gfx/sprite.h"

class SpriteRenderer;

// Boots the level scene: loads the chosen level behind the black cover, builds it and shows it.
class LevelStartController : public LocalSingletonBehaviour<LevelStartController> {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  // This play's own copy, with the star times of the game mode.
  Level CurrentLevel;

 protected:
  void DoAwake() override;

 private:
  static void ConfigureLevelTime(Level& level);
  Routine BootOrLeave();
  Routine Boot(int number);

  SpriteRenderer* levelBack_ = nullptr;
  // What a wide window shows beyond the picture: one for each land, and so for each ten levels.
  std::vector<Sprite> landMargins_;
  std::vector<SpriteRenderer*> margins_;
};
