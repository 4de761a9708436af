#pragma once

#include "objects/resources/normal_resource_object.h"
#include "objects/trade/credence_type.h"

// A shrine. Work lights it; it burns for a while, goes out, and can be lit again.
class CredenceObject : public NormalResourceObject {
 public:
  using Type = CredenceKind;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  bool CanBeUsed() const override { return !isFire_; }
  Routine Use(Handover callback) override;

  bool IsFire() const { return isFire_; }
  void SetIsFire(bool isFire);
  float DurationFire() const { return durationFire_; }

  Type CredenceType = Type::Wood;
  // What a market shrine adds to a gain, and how the names begin of the markets that it improves for good.
  int BonusResourcesAmount = 0;
  std::string MarketPermanentBonus;
  // Raised just before the change: IsFire() still tells the state that is being left.
  Event<CredenceObject*> OnCredenceStateChanged;

 private:
  Routine Fire();

  std::vector<Particles*> fireEffects;
  Template fireBarPrefab;
  std::string workKey;
  HudBar* fireBar_ = nullptr;
  float durationFire_ = 0;
  bool isFire_ = false;
};
