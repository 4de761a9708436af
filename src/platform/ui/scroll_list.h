#pragma once

#include "platform/input/pointer.h"

// Shows a larger `content` child through its object's rectangle, and moves it by drag, flick and wheel.
class ScrollList : public StageElement, public DragHandler {
 public:
  void Describe(Fields& fields) override { FIELDS(content, horizontal); }
  void OnLateUpdate() override;
  void Affect(StageScope& scope) override;
  bool IsPlaced() const override { return true; }
  bool TakesPointer() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { held_ = false; }
  void OnWheel(float notches) override;

  // How far it is scrolled from the top or the left, in units.
  float Offset() const { return offset_; }
  void ScrollTo(float offset);

  SceneObject* content = nullptr;
  bool horizontal = false;

 private:
  float offset_ = 0;
  float lastOffset_ = 0;
  float speed_ = 0;
  bool held_ = false;
};
