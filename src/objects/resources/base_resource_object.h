#pragma once

#include "objects/base_in_object.h"

// A level object that yields something after a time of work.
class BaseResourceObject : public BaseInObject {
 public:
  void Describe(Fields& fields) override;
  void OnRemove() override;

  void PlayOneShotUseEffect(Vec2 positionUse, Vec2 positionChar, bool checkOrder) override;
  // The effect that lasts while a character digs.
  void PlayUseEffect(Vec2 position, Vec2 positionChar, bool checkOrder);
  void StopUseEffect();
  void PlayPickupEffect(Vec2 position) { PlayEffect(pickupEffectUsePrefab, position); }

  ResourceList Resources;
  float DurationWork = 5;

 private:
  bool IsLongEnoughForEffects() const { return DurationWork > 0.5f; }

  Template pickupEffectUsePrefab;
  SceneObject* currentUseEffect_ = nullptr;
};
