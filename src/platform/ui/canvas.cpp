/*
 * Fits screen canvases and safe areas to the display, and passes canvas, group and mask settings
 * on through the stage scope.
 */
#include "platform/ui/canvas.h"

#include "platform/gfx/display.h"
#include "platform/gfx/stage.h"

bool Canvas::IsNested() const { return Object().Parent() && Object().Parent()->GetAbove<Canvas>(); }

void Canvas::OnLayout() {
  if (!world && !IsNested()) Object().SetSize(Service<Display>().ViewSize());
}

void Canvas::Affect(StageScope& scope) {
  scope.group = {order, StageScope::Sorting::ByTree, true};
  if (world || IsNested()) return;
  scope.onScreen = true;
  scope.toScreen = {};
}

void CanvasGroup::Affect(StageScope& scope) {
  // Multiplied, so groups inside each other add up: 0.5 within 0.5 shows a quarter.
  scope.tint.a *= Clamp01(alpha);
  scope.takesPointer &= blocksPointer;
}

void Mask::Affect(StageScope& scope) { scope.ClipTo(Object()); }

void SafeArea::OnLayout() {
  const Display& display = Service<Display>();
  const Rect view = display.View();
  // Anchors are shares of the view: with 50 of 1000 units hidden at the bottom, min.y is 0.05.
  const Vec2 min = (display.SafeArea().min - view.min) / view.Size();
  const Vec2 max = (display.SafeArea().max - view.min) / view.Size();
  if (min != Object().AnchorMin() || max != Object().AnchorMax()) Object().SetAnchors(min, max);
}
