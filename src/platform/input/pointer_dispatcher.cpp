/*
 * Takes the frame's events in order and, for each pointer event, finds the object under it,
 * updates what the pointer has entered, then presses, drags or releases. Each pointer keeps its
 * own state between events, with the objects held weakly because they may be gone by the next one.
 * Handlers are looked up from the hit object upwards, and Tell calls them.
 */
#include "platform/input/pointer_dispatcher.h"

#include "platform/gfx/stage.h"

namespace {

using Kind = InputEvent::Kind;

constexpr float kDragThreshold = 20;
// Things may move under a mouse that lies still, so it is looked after now and then.
constexpr int kFramesBetweenHovers = 8;

template <class Handler>
Handler* AsLive(Component* component) {
  return component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && std::ranges::none_of(object->Components(), AsLive<Handler>)) object = object->Parent();
  return object;
}

template <class Handler, class Param, class Value>
void Tell(const SceneObject* object, void (Handler::*hook)(Param), const Value& value) {
  if (!object) return;
  // Chosen beforehand: a button that hides its window still makes its click sound.
  std::vector<std::pair<Component*, Handler*>> hearers;
  for (Component* component : object->Components()) {
    if (Handler* handler = AsLive<Handler>(component)) hearers.emplace_back(component, handler);
  }
  for (const auto& [component, handler] : hearers) {
    // An earlier hook in this loop may have destroyed a component chosen above.
    if (Alive(component)) component->Guarded([&] { (handler->*hook)(value); });
  }
}

// The screen area in which the object is likely to be hit.
Rect AreaOf(const SceneObject& object) {
  const auto* shape = object.GetBelow<HitShape>();
  // A shape found on another object stands for this one only when this one has no rectangle of its
  // own.
  if (shape && (&shape->Object() == &object || object.RectSize() == Vec2(0))) {
    return Stage::ToScreen(shape->Object()) * shape->Bounds();
  }
  const bool passOn = object.RectSize() == Vec2(0) && !object.Children().empty();
  return passOn ? AreaOf(*object.Children().front()) : Stage::ToScreen(object) * object.LocalRect();
}

}  // namespace

SceneObject* PointerDispatcher::ObjectAt(Vec2 screen) {
  const std::vector<SceneObject*> objects = Stage::I().ObjectsAt(screen);
  return objects.empty() ? nullptr : objects.front();
}

SceneObject* PointerDispatcher::ReceiverAt(Vec2 screen) {
  return NearestWith<PointerHandler>(ObjectAt(screen));
}

std::optional<Vec2> PointerDispatcher::TapPointOf(const SceneObject& object) {
  if (!object.IsActive()) return std::nullopt;
  const bool handles = std::ranges::any_of(object.Components(), AsLive<PointerHandler>);
  // Without live handlers of its own, the object counts as part of the nearest ancestor that has
  // some, such as a label on a button.
  const SceneObject* control = handles ? &object : NearestWith<PointerHandler>(object.Parent());
  const Rect area = AreaOf(object);
  // Its own handlers first, then those of anything inside it.
  for (const bool inside : {false, true}) {
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
      for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        const Vec2 point = area.min + area.Size() * Vec2(x, y);
        SceneObject* hit = ObjectAt(point);
        if (hit &&
            (inside ? hit->IsInside(object) : control && NearestWith<PointerHandler>(hit) == control)) {
          return point;
        }
      }
      // With no control the first pass cannot match, so it ends after one row of five points and
      // the search inside begins.
      if (!control && !inside) break;
    }
  }
  return std::nullopt;
}

void PointerDispatcher::Dispatch(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) Apply(event);
  if (++framesAtRest_ < kFramesBetweenHovers) return;
  framesAtRest_ = 0;
  const auto mouse = pointers_.find(kMouse);
  if (mouse != pointers_.end()) Hover(mouse->second, ObjectAt(mouse->second.event.position));
}

void PointerDispatcher::Apply(const InputEvent& input) {
  if (input.kind == Kind::Wheel) {
    Tell(NearestWith<DragHandler>(ObjectAt(input.position)), &DragHandler::OnWheel, input.wheel);
  }
  // Relies on the pointer kinds coming first in the enum. Returning here also keeps other events
  // from making an entry in the map.
  if (input.kind > Kind::PointerLeave) return;

  Pointer& pointer = pointers_[input.pointer];
  PointerEvent& event = pointer.event;
  event.isTouch = input.pointer != kMouse;
  if (input.kind != Kind::PointerLeave) {
    // Must come before the position is overwritten, as it needs the old one.
    event.delta = pointer.down ? input.position - event.position : Vec2(0);
    event.position = input.position;
    SceneObject* hit = ObjectAt(input.position);
    Hover(pointer, hit);
    if (input.kind == Kind::PointerDown) Press(pointer, hit);
    if (input.kind == Kind::PointerMove) Drag(pointer);
    if (input.kind == Kind::PointerUp) Release(pointer, hit);
  }
  // A lifted finger leaves everything and is forgotten. A mouse that leaves with its button down
  // keeps its entry, so the later up still finds what was pressed.
  if (input.kind == Kind::PointerLeave || (event.isTouch && !pointer.down)) {
    Hover(pointer, nullptr);
    if (!pointer.down) pointers_.erase(input.pointer);
  }
}

// Moving from one child to its sibling exits the first and enters the second, while their shared
// parents hear nothing. A null hit exits all that is still active.
void PointerDispatcher::Hover(Pointer& pointer, SceneObject* hit) {
  std::vector<SceneObject*> before;
  for (const Weak<SceneObject>& entered : std::exchange(pointer.entered, {})) {
    // What was hidden meanwhile is entered afresh when it shows again.
    if (!entered || !entered->IsActive()) continue;
    before.push_back(entered.Get());
    if (!hit || !hit->IsInside(*entered)) Tell(entered.Get(), &PointerHandler::OnPointerExit, pointer.event);
  }
  for (SceneObject* object = hit; object; object = object->Parent()) {
    pointer.entered.emplace_back(object);
    if (std::ranges::count(before, object) == 0) Tell(object, &PointerHandler::OnPointerEnter, pointer.event);
  }
}

void PointerDispatcher::Press(Pointer& pointer, SceneObject* hit) {
  // A second down without an up ends the old press first, with no click because nothing is hit.
  if (pointer.down) Release(pointer, nullptr);
  pointer.down = true;
  pointer.event.pressPosition = pointer.event.position;
  pointer.pressed = NearestWith<PointerHandler>(hit);
  pointer.dragged = NearestWith<DragHandler>(hit);
  Tell(pointer.pressed.Get(), &PointerHandler::OnPointerDown, pointer.event);
}

void PointerDispatcher::Drag(Pointer& pointer) {
  if (!pointer.dragged) return;
  // When one object takes both press and drag, it drags from the first move and keeps its press.
  // Otherwise the pointer must travel 20 from the press: 12 across and 9 down is 15 and waits, 16
  // and 12 is 20 and starts. The pressed object then gets its up early and no click.
  if (!pointer.dragging && pointer.pressed.Get() != pointer.dragged.Get()) {
    if (glm::distance(pointer.event.position, pointer.event.pressPosition) < kDragThreshold) return;
    Tell(std::exchange(pointer.pressed, {}).Get(), &PointerHandler::OnPointerUp, pointer.event);
  }
  pointer.dragging = true;
  Tell(pointer.dragged.Get(), &DragHandler::OnDrag, pointer.event);
}

void PointerDispatcher::Release(Pointer& pointer, SceneObject* hit) {
  pointer.down = false;
  SceneObject* pressed = std::exchange(pointer.pressed, {}).Get();
  SceneObject* dragged = std::exchange(pointer.dragged, {}).Get();
  // Decided before the up is told, since that handler may change the scene. When both sides are
  // null, Tell does nothing.
  const bool click = pressed == NearestWith<PointerHandler>(hit);
  Tell(pressed, &PointerHandler::OnPointerUp, pointer.event);
  if (click) Tell(pressed, &PointerHandler::OnPointerClick, pointer.event);
  if (std::exchange(pointer.dragging, false)) Tell(dragged, &DragHandler::OnDragEnd, pointer.event);
}
