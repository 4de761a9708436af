/*
 * Turns a pointer position into a share of the track's width and passes it to SetValue(), which
 * updates the fill and the handle before it tells the listeners.
 */
#include "platform/ui/slider.h"

#include "platform/gfx/stage.h"

Slider::Slider() { ShowNoPress(); }

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  FIELDS(value_, onValueChanged);
  OPTIONAL_FIELDS(fill, handle);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const SceneObject& track = handle && handle->Parent() ? *handle->Parent() : Object();
  // A track without width would make the division below meaningless.
  if (!IsUsable() || track.RectSize().x <= 0) return;
  const Vec2 point = Stage::ToScreen(track).Inverse() * event.position;
  SetValue((point.x - track.LocalRect().min.x) / track.RectSize().x);
}

void Slider::SetValue(float value) {
  value = Clamp01(value);
  // The value is stored before the event is raised, so a listener that sets the same value again
  // ends here.
  if (std::exchange(value_, value) == value) return;
  Show();
  onValueChanged(value);
}

void Slider::Show() {
  if (fill) fill->fill = value_;
  if (handle) handle->SetAnchors({value_, handle->AnchorMin().y}, {value_, handle->AnchorMax().y});
}
