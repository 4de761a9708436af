/*
 * Describes a bridge whose isActive flag decides both its sprite and whether it can be worked. It
 * stays in the scene after opening.
 */
#pragma once

#include "objects/resources/normal_resource_object.h"

// A bridge that is repaired by work, or lowered by its lever.
class BridgeObject : public NormalResourceObject {
 public:
  // As an obstacle it also scores its cost and advances the obstacle award in Reward.
  BridgeObject() { IsObstacle = true; }
  void Describe(Fields& fields) override;
  void OnStart() override { SetIsActive(isActive); }
  bool CanBeUsed() const override { return !isActive; }

  bool IsActive() const { return isActive; }
  void SetIsActive(bool active);
  void Open();

 private:
  bool PlaysEndEffectEarly() const override { return false; }
  void Complete(const Handover& callback) override;

  Sprite bridgeActive, bridgeInactive;
  Particles* effectOpen = nullptr;
  bool isActive = false;
};
