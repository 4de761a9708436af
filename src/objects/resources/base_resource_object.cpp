/*
 * Controls the effects shown while an object is worked. The lasting effect is held in
 * currentUseEffect_ from PlayUseEffect to StopUseEffect, which also runs on removal. Work of 0.5
 * seconds or less shows neither kind of use effect.
 */
#include "objects/resources/base_resource_object.h"

#include "platform/anim/particles.h"

void BaseResourceObject::Describe(Fields& fields) {
  BaseInObject::Describe(fields);
  FIELDS(Resources, DurationWork, pickupEffectUsePrefab);
}

void BaseResourceObject::OnRemove() {
  BaseInObject::OnRemove();
  StopUseEffect();
}

void BaseResourceObject::PlayOneShotUseEffect(Vec2 positionUse, Vec2 positionChar, bool checkOrder) {
  if (IsLongEnoughForEffects()) BaseInObject::PlayOneShotUseEffect(positionUse, positionChar, checkOrder);
}

void BaseResourceObject::PlayUseEffect(Vec2 position, Vec2 positionChar, bool checkOrder) {
  // A call while an effect is alive adds no second one.
  if (!IsLongEnoughForEffects() || Alive(currentUseEffect_)) return;
  currentUseEffect_ = MakeEffect(effectUsePrefab, position);
  if (currentUseEffect_ && checkOrder) SortEffect(*currentUseEffect_, positionChar);
}

void BaseResourceObject::StopUseEffect() {
  if (!Alive(currentUseEffect_)) return;
  if (auto* particles = currentUseEffect_->Get<Particles>()) particles->Stop();
  // Leaves particles already in the air a second to die out after Stop.
  currentUseEffect_->DestroyAfter(1);
}
