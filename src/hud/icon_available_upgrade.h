#pragma once

#include "platform/gfx/sprite_renderer.h"

// The icon over a building that tells whether its next level, or its construction, can be paid for.
class IconAvailableUpgrade : public Component {
 public:
  void Describe(Fields& fields) override {
    FIELDS(spriteAvailable, spriteUnavailable, spriteBuildAvailable, spriteBuildUnavailable);
  }

  bool IsAvailable() const { return isAvailable_; }
  void SetIsAvailable(bool available) {
    isAvailable_ = available;
    const Sprite& upgrade = available ? spriteAvailable : spriteUnavailable;
    const Sprite& build = available ? spriteBuildAvailable : spriteBuildUnavailable;
    Object().Require<SpriteRenderer>().sprite = LevelUpgrade == 0 ? build : upgrade;
  }

  // 0 for a site.
  int LevelUpgrade = 0;

 private:
  Sprite spriteAvailable, spriteUnavailable, spriteBuildAvailable, spriteBuildUnavailable;
  bool isAvailable_ = false;
};
