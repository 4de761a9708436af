/*
 * A click or a call to SetIsOn() changes the state; switching on first switches off the others
 * below the same group, so their listeners hear of it before this toggle's own do.
 */
#include "platform/ui/toggle.h"

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  FIELDS(isOn_, onValueChanged);
  OPTIONAL_FIELDS(checkmark, targetGraphic);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const auto* group = Object().GetAbove<ToggleGroup>();
  if (IsUsable() && (!isOn_ || !group || group->allowSwitchOff)) SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on) {
  // Also ends the call for toggles that are already off.
  if (std::exchange(isOn_, on) == on) return;
  if (const auto* group = Object().GetAbove<ToggleGroup>(); group && on) {
    for (Toggle* other : group->Object().GetAllBelow<Toggle>()) {
      if (other != this) other->SetIsOn(false);
    }
  }
  Show();
  onValueChanged(on);
}

void Toggle::Show() {
  if (checkmark) checkmark->SetActive(isOn_);
}
