#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/pointer.h"

// Turns the frame's pointer input into calls of the PointerHandlers and DragHandlers it lands on.
class PointerDispatcher {
 public:
  static PointerDispatcher& I() { return Service<PointerDispatcher>(); }

  // The front-most object at a screen position, and the one whose handlers a tap there would reach.
  static SceneObject* ObjectAt(Vec2 screen);
  static SceneObject* ReceiverAt(Vec2 screen);
  // A screen position where a tap reaches the object's handlers, or those of something inside it or of the
  // control it is part of. Empty when it is hidden, covered or out of the view.
  static std::optional<Vec2> TapPointOf(const SceneObject& object);

  void Dispatch(const std::vector<InputEvent>& events);

 private:
  struct Pointer {
    PointerEvent event;
    std::vector<Weak<SceneObject>> entered;
    Weak<SceneObject> pressed;
    Weak<SceneObject> dragged;
    bool down = false;
    bool dragging = false;
  };

  void Apply(const InputEvent& input);
  static void Hover(Pointer& pointer, SceneObject* hit);
  static void Press(Pointer& pointer, SceneObject* hit);
  static void Drag(Pointer& pointer);
  static void Release(Pointer& pointer, SceneObject* hit);

  std::map<int, Pointer> pointers_;
  int framesAtRest_ = 0;
};
