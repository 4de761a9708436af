#pragma once

#include "objects/resources/renewable_object.h"

// Once woken it charges by itself, and each charge fills the level's bonus bars.
class AltarObject : public RenewableObject {
 public:
  void Describe(Fields& fields) override;
  bool IsActivated() const { return isSetUp_; }
  bool IsReady() const { return isFull_; }

 private:
  void UpdateSprite() override;
  bool MayFill() const override;
  void OnSetUp(bool byWork) override;
  void OnFilled() override { PlaySound("altar_ready"); }
  void OnTaken(const Handover&) override;

  Sprite notActivatedSprite, activatedSprite;
  SceneObject* sign = nullptr;
  SceneObject* energy = nullptr;
};
