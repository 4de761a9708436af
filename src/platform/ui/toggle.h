#pragma once

#include "platform/ui/button.h"

// At most one of the toggles below its object is on.
class ToggleGroup : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(allowSwitchOff); }

  // Whether a tap may switch off the one that is on.
  bool allowSwitchOff = true;
};

class Toggle : public Control {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Show(); }
  void OnPointerClick(const PointerEvent&) override;

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged when that is a change.
  void SetIsOn(bool on);

  // Active while it is on. Optional.
  SceneObject* checkmark = nullptr;
  // Its picture, for code that wants to reach it. Optional.
  Renderer* targetGraphic = nullptr;
  Event<bool> onValueChanged;

 private:
  void Show();

  bool isOn_ = false;
};
