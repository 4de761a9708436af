/*
 * Runs a lever that needs a crew but no timed work: when the last character is counted off, it
 * opens the linked bridge, scores the cost and can no longer be used.
 */
#include "objects/gates/switch_object.h"

void SwitchObject::Describe(Fields& fields) {
  BaseInObject::Describe(fields);
  FIELDS(switchActive, switchInactive);
}

void SwitchObject::OnCreate() {
  BaseInObject::OnCreate();
  if (const std::optional<PlayerAction> action = ReadAction(KeyAction)) SetCost(action->NeedResources);
}

void SwitchObject::Link() {
  BaseInObject::Link();
  Bridge = Linked<BridgeObject>(BridgeID);
  // The sprite depends on the bridge, so it waits until Bridge is linked.
  UpdateSprite();
}

std::optional<BaseInObject::Tooltip> SwitchObject::GetTooltip() const {
  if (!Available || !Clickable) return std::nullopt;
  return Tooltip{TitleOf(KeyAction)};
}

Routine SwitchObject::Use(Handover) {
  co_await WaitForCrew();
  if (!CountOff()) co_return;
  ReportTask(KeyAction);
  Bridge->Open();
  PlaySound("bridge_switched");
  AddScore(kPointsPerUnit * Units(RequiredResources));
  // Must follow Open, or the lever would still show the bridge's old state.
  UpdateSprite();
  Available = Clickable = false;
  PlayOnEndUse();
  ResetWork();
}
