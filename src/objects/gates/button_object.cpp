/*
 * Lets a character hold down one plate of a gate. Use marks the plate and leaves the waiting to
 * the gate's WaitOtherButton, then asks Opened whether that succeeded: if so the plate stays down
 * and its node is freed, if not it springs back and its work is reset.
 */
#include "objects/gates/button_object.h"

#include "hud/hud_bar.h"

namespace {
constexpr float kSettleTime = 0.5f;
}  // namespace

void ButtonObject::Describe(Fields& fields) {
  NormalResourceObject::Describe(fields);
  FIELDS(normalButton, pressedButton, ButtonTag);
}

void ButtonObject::Link() {
  NormalResourceObject::Link();
  Gate = Linked<ButtonGateObject>(GateID);
}

// The value is a share from 0 to 1.
void ButtonObject::UpdateWorkBar(bool active, float value) {
  WorkBar()->Object().SetActive(active);
  WorkBar()->UpdateBar(value, 1, false);
}

Routine ButtonObject::Use(Handover callback) {
  co_await WaitForCrew();
  if (!CountOff()) co_return;
  SetSprite(pressedButton);
  Activated = true;
  co_await Gate->WaitOtherButton(DurationWork, this);
  Activated = false;
  SetSprite(Gate->Opened() ? pressedButton : normalButton);
  StopPing();
  CheckShouldPing();
  if (!Gate->Opened()) co_return ResetWork();
  co_await Seconds(kSettleTime);
  Activated = true;
  PlayOnEndUse();
  callback({});
  node->IsFree = true;
  Announce();
}
