#pragma once

#include "data/game_bonus.h"
#include "platform/ui/image.h"

// The rewards that cross the map on an arc. Each follows its target if that moves.

// A chest on its way from the map into the chest game.
class FlyingChestElement : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(speed); }
  Routine DoFly(Vec2 from, SceneObject* to, Vec2 fromScale, Vec2 toScale);

 private:
  float speed = 1000;
};

// A star on its way from a level's pin into the chest.
class FlyingStarElement : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(speed); }
  Routine DoFly(Vec2 from, SceneObject* to);

 private:
  float speed = 1000;
};

// The booster won in the chest game.
class FlyingPrizeElement : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(image); }
  // At the picture's own size.
  void UpdateSprite(GameBonus::GameBonusTypes type);
  Routine DoFly(float speed, Vec2 from, SceneObject* to);
  Routine DoFly(float speed, Vec2 from, SceneObject* to, Vec2 fromScale, Vec2 toScale);

 private:
  Image* image = nullptr;
};
