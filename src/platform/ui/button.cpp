/*
 * Turns pointer events into the hover and press state of a control, and that state into a tint and
 * a scale. Each event switches the Animate phase on; OnAnimate moves the scale and switches the
 * phase off once the control is at rest.
 */
#include "platform/ui/button.h"

#include "platform/gfx/stage.h"
#include "platform/ui/canvas.h"

namespace {

// A change of look takes about a tenth of a second.
constexpr float kScaleSpeed = 1;

}  // namespace

void Control::Describe(Fields& fields) {
  FIELDS(interactable, hoverScale, pressScale, pressColor, disabledColor);
}

// One enabled group that says no is enough, at any height; a disabled group is passed over.
bool Control::IsUsable() const {
  for (const SceneObject* above = &Object(); above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void Control::OnDisable() {
  hovered_ = pressed_ = false;
  shownScale_ = 1;
}

void Control::OnAnimate() {
  const float wanted = !hovered_ || !IsUsable() ? 1 : pressed_ ? pressScale : hoverScale;
  shownScale_ = MoveTowards(shownScale_, wanted, kScaleSpeed * Time::RealDelta());
  // While hovered it keeps running, since IsUsable can change without any pointer event.
  if (!hovered_ && shownScale_ == 1) SetPhase(Phase::Animate, false);
}

void Control::Affect(StageScope& scope) {
  if (!interactable) scope.tint = scope.tint * disabledColor;
  if (pressed_ && hovered_ && IsUsable()) scope.tint = scope.tint * pressColor;
  if (shownScale_ == 1) return;
  // The shift keeps the centre in place: at scale 0.95 a centre at 10 maps to 10 * 0.05 + 10 *
  // 0.95 = 10.
  scope.look =
      scope.look * Affine::Of(Object().WorldRect().Center() * (1 - shownScale_), 0, Vec2(shownScale_));
}

void Control::OnPointerEnter(const PointerEvent&) { Set(hovered_, true); }

void Control::OnPointerExit(const PointerEvent&) { Set(hovered_, false); }

void Control::OnPointerDown(const PointerEvent&) {
  Set(hovered_, true);
  Set(pressed_, true);
}

void Control::OnPointerUp(const PointerEvent&) { Set(pressed_, false); }

void Control::Set(bool& state, bool value) {
  state = value;
  SetPhase(Phase::Animate, true);
}

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  FIELDS(onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) onClick();
}
