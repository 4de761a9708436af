#pragma once

#include "objects/resources/normal_resource_object.h"

// Something that is set up once by work, and from then on fills by itself and is emptied, over and over.
// `KeyAction` is the emptying.
class RenewableObject : public NormalResourceObject {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  bool CanBeUsed() const override { return !isSetUp_ || isFull_; }
  Routine Use(Handover callback) override;

  bool IsSetUp() const { return isSetUp_; }
  const std::string& SetUpKey() const { return setUpKey_; }
  float FillDuration() const { return fillDuration_; }

 protected:
  virtual void UpdateSprite() = 0;
  virtual bool MayFill() const { return true; }
  // By work, or because it was placed so.
  virtual void OnSetUp(bool byWork) = 0;
  virtual void OnFilled() = 0;
  virtual void OnTaken(const Handover& callback) = 0;

  std::string setUpKey_;
  float fillDuration_ = 3;
  bool isSetUp_ = false;
  bool isFull_ = false;

 private:
  std::optional<Tooltip> GetTooltip() const override;
  void SetUp(bool byWork);
  Routine Filling();

  Template takeWorkPrefab;
  HudBar* takeWorkBar_ = nullptr;
  ResourceList takeNeedResources_;
  float setUpDuration_ = 3;
};
