/*
 * Shows a bridge as open or broken and clears the road over it. Repair and lever both go through
 * Open, while the handover, the reward and the task report in Complete belong to the repair alone.
 */
#include "objects/gates/bridge_object.h"

#include "platform/anim/particles.h"

void BridgeObject::Describe(Fields& fields) {
  NormalResourceObject::Describe(fields);
  FIELDS(bridgeActive, bridgeInactive, isActive);
  OPTIONAL_FIELDS(effectOpen);
}

void BridgeObject::SetIsActive(bool active) {
  isActive = active;
  SetSprite(active ? bridgeActive : bridgeInactive);
}

void BridgeObject::Open() {
  if (effectOpen) effectOpen->Play();
  SetIsActive(true);
  node->IsFree = true;
  OnDestroyed(node);
  StopPing();
}

void BridgeObject::Complete(const Handover& callback) {
  callback(Resources);
  Open();
  Reward();
  ReportTask(KeyAction);
  DisablePin();
}
