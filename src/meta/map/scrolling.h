#pragma once

#include "foundation/screen_utils.h"
#include "platform/input/pointer.h"

// Lets the player drag the map sideways by anything that lies on the layers of `mask`.
class ScrollingPanel : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate() override;

  // Whether the pointer has stayed near enough to its press for that to be a click.
  bool CanClickLevel() const;

 private:
  LayerMask mask;
  std::vector<Canvas*> canvases;
  float dragBorder = 10;  // In pixels.
  Vec2 downPosition{0};
  Vec2 downCameraPosition{0};
  bool isDrag = false;
};

// Shows hover and press on a scroll arrow.
class MapArrowScrolling : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override { FIELDS(arrowActive, arrowPressed, arrowNormal); }
  // An arrow vanishes under the pointer at the end of the map, and never hears it leave.
  void OnDisable() override { UpdateState(false, false); }
  void OnPointerEnter(const PointerEvent&) override { UpdateState(true, isPressed); }
  void OnPointerExit(const PointerEvent&) override { UpdateState(false, isPressed); }
  void OnPointerDown(const PointerEvent&) override { UpdateState(isActive, true); }
  void OnPointerUp(const PointerEvent&) override { UpdateState(isActive, false); }

 private:
  void UpdateState(bool hovered, bool pressed);

  Sprite arrowActive, arrowPressed, arrowNormal;
  bool isActive = false;
  bool isPressed = false;
};
