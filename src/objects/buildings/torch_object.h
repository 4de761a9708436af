#pragma once

#include "objects/buildings/build_object.h"

// Once it is lit, what stands near it can be used. It can be lit whatever the level allows to be built.
class TorchObject : public BuildObject {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnRemove() override;
  bool CanUpgrade() const override { return Upgrade != 1; }
  float RadiusActivate() const { return radiusActivate; }
  // From 0 to 1 as its light comes up.
  float Brightness() const { return brightness_; }

 private:
  Routine FadeIn();

  SpriteRenderer* light = nullptr;
  float radiusActivate = 350;
  float brightness_ = 0;
};
