/*
 * Ties a lever to its bridge through BridgeID. The lever keeps no position of its own but reads it
 * from the bridge.
 */
#pragma once

#include "objects/gates/bridge_object.h"

// A lever that lowers a bridge, once.
class SwitchObject : public BaseInObject {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Link() override;
  Routine Use(Handover callback) override;

  std::string BridgeID;
  BridgeObject* Bridge = nullptr;

 private:
  std::optional<Tooltip> GetTooltip() const override;
  bool ShowsTooltipOnTap() const override { return false; }
  // Needs Bridge, so Link has to come first.
  void UpdateSprite() { SetSprite(Bridge->IsActive() ? switchActive : switchInactive); }

  Sprite switchActive, switchInactive;
};
