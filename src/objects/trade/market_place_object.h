#pragma once

#include "objects/base_in_object.h"
#include "objects/trade/shrine_lock.h"

// A stall that trades its cost for its gain as often as the player likes, unless its shrine is cold.
class MarketPlaceObject : public BaseInObject {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override { SetIsBlock(ShrineLock::IsCold(CredenceKind::Market)); }
  void OnPointerEnter(const PointerEvent& event) override;
  Routine Use(Handover callback) override;
  // It would glow all the time.
  void CheckShouldPing() override {}

  bool IsBlock() const { return lock_.IsSet(); }
  void SetIsBlock(bool isBlock) { lock_.Set(isBlock); }
  static void UpdateResourcesWithBonus(ResourceList& resources);

  ResourceList Resources;
  float DurationWork = 0;

 private:
  std::optional<Tooltip> GetTooltip() const override;
  bool ResumesPing() const override { return false; }

  ShrineLock lock_;
};
