#pragma once

#include <vector>

#include "platform/scene/component.h"

class Image;
class Particles;
struct Level;

// A star of the time bar.
class StarItem : public Component {
 public:
  Routine MoveToPoint(Vec2 from, Vec2 to, float speed);
};

// Watches the time bar, warns shortly before each star is lost, and then sends that star flying.
class StarsController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(StarEffect()); }
  void InitTime(const Level& level);

 private:
  // The fills of the bar below which these things happen to a star.
  struct Limit {
    StarItem* star;
    float warning;
    float loss;
    bool warned = false;
  };

  Routine StarEffect();
  Routine EffectMiniExplosion(StarItem* star);

  Image* time = nullptr;
  // In the order in which they are lost.
  std::vector<StarItem*> stars;
  SceneObject* rightEdge = nullptr;
  float speed = 1000;
  Particles* miniExplosion = nullptr;
  float explosionSeconds_ = 0.5f;
  std::vector<Limit> limits_;
};
