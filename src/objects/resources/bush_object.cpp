/*
 * Ties a plant's scene fields to the set-up and fill state of RenewableObject, and marks ripening
 * with a sound and an effect.
 */
#include "objects/resources/bush_object.h"

#include "platform/anim/particles.h"

void FruitPlant::Describe(Fields& fields) {
  RenewableObject::Describe(fields);
  FIELDS(notGrowedSprite, notRipedSprite, ripedSprite, ripeEffect);
  fields.Field("growKeyAction", setUpKey_);
  fields.Field("isGrowed", isSetUp_);
  fields.Field("DurationGrowFruits", fillDuration_);
}

void FruitPlant::OnFilled() {
  PlaySound("bush_ready");
  ripeEffect->Play();
}
