#pragma once

#include "objects/buildings/build_object.h"
#include "objects/trade/shrine_lock.h"

class ResourcesDropPoint;

// A building that makes an item whenever its drop point is empty, unless its shrine is cold.
class ProductionBuildObject : public BuildObject {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void Link() override;

  void StartWork();
  bool IsBlock() const { return lock_.IsSet(); }
  // A site is never blocked.
  void SetIsBlock(bool isBlock);
  CredenceKind GetCredenceType() const;
  float ProductionDuration() const { return productionDuration; }
  static void UpdateRequiredResourcesWithBonus(ResourceList& resources);

  ResourceList DropResources;
  ResourcesDropPoint* DropPoint = nullptr;

 private:
  std::optional<Tooltip> GetTooltip() const override;
  bool ShowsTooltipOnTap() const override { return true; }
  bool OffersUpgrade() const override { return BuildObject::OffersUpgrade() && !IsBlock(); }
  bool WaitsForShrine() const { return Available && CanUpgrade() && IsBlock(); }
  Routine Production();

  float productionDuration = 3;
  Template incomeBarPrefab;
  ShrineLock lock_;
  HudBar* incomeWorkBar_ = nullptr;
  // What the next level makes.
  ResourceList nextDropResources_;
};
