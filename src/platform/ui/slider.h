#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"

// A value from 0 to 1, set by pressing or dragging along its width.
class Slider : public Control, public DragHandler {
 public:
  Slider();
  void Describe(Fields& fields) override;
  void OnCreate() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float Value() const { return value_; }
  // Raises onValueChanged when that is a change.
  void SetValue(float value);

  // Both optional. The image is filled to the value; the handle travels the width of its parent.
  Image* fill = nullptr;
  SceneObject* handle = nullptr;
  Event<float> onValueChanged;

 private:
  void Show();

  float value_ = 0;
};
