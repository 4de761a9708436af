/*
 * Keeps an offset between zero and the content's excess over the view, and turns it into the
 * content's position. Drag and wheel call ScrollTo() at once. The late update measures the speed
 * while a drag is held and lets it run down afterwards.
 */
#include "platform/ui/scroll_list.h"

#include "platform/gfx/stage.h"
#include "platform/ui/layout_group.h"

namespace {

constexpr float kUnitsPerNotch = 120;
constexpr float kSlowingPerSecond = 4;
constexpr float kRestingSpeed = 5;

}  // namespace

void ScrollList::Affect(StageScope& scope) { scope.ClipTo(Object()); }

void ScrollList::OnDrag(const PointerEvent& event) {
  held_ = true;
  const Vec2 moved = Stage::ToScreen(Object()).Inverse().Direction(event.delta);
  ScrollTo(offset_ + (horizontal ? -moved.x : moved.y));
}

void ScrollList::OnWheel(float notches) {
  speed_ = 0;
  ScrollTo(offset_ - notches * kUnitsPerNotch);
}

void ScrollList::OnLateUpdate() {
  const float step = Time::RealDelta();
  if (held_ && step > 0) {
    speed_ = Lerp(speed_, (offset_ - lastOffset_) / step, 0.5f);
  } else {
    speed_ = std::abs(speed_) < kRestingSpeed ? 0 : speed_ * std::exp(-kSlowingPerSecond * step);
  }
  ScrollTo(held_ ? offset_ : offset_ + speed_ * step);
  lastOffset_ = offset_;
}

void ScrollList::ScrollTo(float offset) {
  if (!Alive(content)) return;
  const Rect view = Object().LocalRect();
  const Vec2 excess = content->RectSize() - view.Size();
  offset_ = std::clamp(offset, 0.0f, std::max(0.0f, horizontal ? excess.x : excess.y));
  // With a view 400 high and content 1000 high, offset 0 puts the content's bottom 600 below the
  // view's, so their tops meet; at offset 600 their bottoms meet.
  PlaceCorner(*content, view.min + (horizontal ? Vec2(-offset_, -excess.y / 2)
                                               : Vec2(-excess.x / 2, offset_ - excess.y)));
}
