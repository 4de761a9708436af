#pragma once

#include "platform/input/pointer.h"

// The base of buttons, toggles, sliders and input fields. Its object's rectangle takes the pointer (so does
// anything below that can be hit). It shows hover, press and being disabled by tinting and scaling what is
// drawn on and below its object, and leaves their fields and the transform alone.
class Control : public StageElement, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;
  void OnAnimate() override;
  void Affect(StageScope& scope) override;
  bool IsPlaced() const override { return true; }
  bool TakesPointer() const override { return true; }
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  // Whether it is interactable, and no canvas group above says otherwise.
  bool IsUsable() const;

  bool interactable = true;
  float hoverScale = 1.05f;
  float pressScale = 0.95f;
  Color pressColor{0.85f, 0.85f, 0.85f, 1};
  Color disabledColor{0.62f, 0.62f, 0.62f, 1};

 protected:
  // For wide controls, which look wrong when they swell and darken.
  void ShowNoPress() {
    hoverScale = pressScale = 1;
    pressColor = {};
  }

 private:
  void Set(bool& state, bool value);

  bool hovered_ = false;
  bool pressed_ = false;
  float shownScale_ = 1;
};

class Button : public Control {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent&) override;

  Event<> onClick;
};
