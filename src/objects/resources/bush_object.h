#pragma once

#include "objects/resources/renewable_object.h"

// A plant that is planted once, and then ripens and is picked again and again.
class FruitPlant : public RenewableObject {
 public:
  void Describe(Fields& fields) override;
  bool IsGrowed() const { return isSetUp_; }
  bool IsRiped() const { return isFull_; }

 private:
  void UpdateSprite() override {
    SetSprite(!IsGrowed() ? notGrowedSprite : IsRiped() ? ripedSprite : notRipedSprite);
  }
  void OnSetUp(bool) override { ActionStage = WorkPose::Dig; }
  void OnFilled() override;
  void OnTaken(const Handover& callback) override { callback(Resources); }

  Sprite notGrowedSprite, notRipedSprite, ripedSprite;
  Particles* ripeEffect = nullptr;
};

// The small kind counts as a source of food only while it is ripe; the big one always does.
class BushObject : public FruitPlant {};
class BushBigObject : public FruitPlant {};
