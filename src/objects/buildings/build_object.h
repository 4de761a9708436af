#pragma once

#include "objects/base_in_object.h"

class BuildObjectController;
class IconAvailableUpgrade;

// One level of a building. When it has been worked, its controller puts the next level in its place.
class BuildObject : public BaseInObject {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnPointerClick(const PointerEvent& event) override;
  void Link() override;
  bool CanBeUsed() const override { return CanUpgrade(); }
  float DeltaTimeWork() const override;
  Routine Use(Handover callback) override;

  virtual bool CanUpgrade() const { return canUpgrade_; }
  void SetCanUpgrade(bool canUpgrade);
  virtual const std::string& BuildKey() const { return KeyAction; }
  // What its templates are called without their number: the third word of the build key.
  std::string Stem() const;
  std::string TemplateName(int level) const { return fmt::format("{}{:02}", Stem(), level); }
  int MaxUpgrade() const;
  // The task that reaching a level counts for.
  virtual std::string TaskKey(int upgrade) const;

  // 0 for a site.
  int Upgrade = 1;
  BuildObjectController* buildObjectController = nullptr;
  // With the level reached.
  Event<int> OnSuccessUpgrade;

 protected:
  std::optional<Tooltip> GetTooltip() const override;
  bool ShowsTooltipOnTap() const override { return false; }
  void OnResourcesChanged() override;
  // A lesson's lock changes what the badge may offer.
  void CheckShouldPing() override;
  virtual void OnUpgrade(int upgrade);
  // Not in the dark, nor while a lesson holds it back: the badge would promise an order that is refused.
  virtual bool OffersUpgrade() const { return Available && CanUpgrade() && !IsInOrder(); }
  void UpdateUpgradeIconState();

 private:
  IconAvailableUpgrade* iconAvailableUpgradeBar = nullptr;
  float buildingDuration_ = 3;
  bool canUpgrade_ = false;
};

// A building whose levels all share one action, so that a key of its own names its templates.
class LandmarkBuilding : public BuildObject {
 public:
  void Describe(Fields& fields) override {
    BuildObject::Describe(fields);
    fields.Field(keyField_, buildKey_);
  }
  const std::string& BuildKey() const override { return buildKey_; }

 protected:
  explicit LandmarkBuilding(const char* keyField) : keyField_(keyField) {}
  std::string TaskKey(int) const override { return KeyAction; }

 private:
  const char* keyField_;
  std::string buildKey_;
};

struct PortalBigObject : LandmarkBuilding {
  PortalBigObject() : LandmarkBuilding("PortalBigObjectKey") {}
};

struct OracleTowerObject : LandmarkBuilding {
  OracleTowerObject() : LandmarkBuilding("OracleTowerObjectKey") {}
};

// A building that characters pass through once it is built.
class PassageBuilding : public LandmarkBuilding {
 public:
  void OnCreate() override;
  bool CanUpgrade() const override { return Upgrade == 0 && LandmarkBuilding::CanUpgrade(); }
  // Replaces it by that level, with no task, award or score.
  void SetUpgrade(int value) { OnSuccessUpgrade(value); }

 protected:
  using LandmarkBuilding::LandmarkBuilding;
  virtual void OnOpened() {}

 private:
  Routine IECheckFreeNode();
};
