#pragma once

#include "platform/gfx/renderer.h"

struct PointerEvent {
  Vec2 position{0};  // Screen positions, all three.
  Vec2 pressPosition{0};
  Vec2 delta{0};
  bool isTouch = false;
};

// A component that also derives from this hears the mouse and the fingers. Down, up and click go to the
// nearest object, from the one that was hit upwards, that has a live handler; enter and exit go to all of
// them. A finger enters when it lands and exits when it lifts.
//
// What can be hit: a HitShape, and an Image, RawImage or Text whose `hit` is set.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  // Wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the up, when the pointer is still over the object and no DragHandler above took it away.
  virtual void OnPointerClick(const PointerEvent&) {}
};

// The same for drags and the wheel, which go to the nearest object that has one of these.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}
};

// Lets content bind actions to the pointer.
class PointerEvents : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override { FIELDS(onEnter, onExit, onDown, onUp, onClick); }
  void OnPointerEnter(const PointerEvent&) override { onEnter(); }
  void OnPointerExit(const PointerEvent&) override { onExit(); }
  void OnPointerDown(const PointerEvent&) override { onDown(); }
  void OnPointerUp(const PointerEvent&) override { onUp(); }
  void OnPointerClick(const PointerEvent&) override { onClick(); }

  Event<> onEnter, onExit, onDown, onUp, onClick;
};

// An unseen area that takes the pointer, sorted like a sprite. Disable it to let taps through.
class HitShape : public StageElement {
 public:
  void Describe(Fields& fields) override { FIELDS(size, radius, offset, margin, order); }
  bool IsPlaced() const override { return true; }
  bool TakesPointer() const override { return true; }
  std::optional<float> Hit(Vec2 point) const override;
  // The box around the shape, without the margin, in its object's coordinates.
  Rect Bounds() const;

  // A circle when there is a radius, else a box when there is a size, else the object's rectangle when it
  // has one, else the box of the sprites on and below the object.
  float radius = 0;
  Vec2 size{0};
  Vec2 offset{0};
  // A near miss within this distance counts, unless something else is squarely hit.
  float margin = 24;
};
