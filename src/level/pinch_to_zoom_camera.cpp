/*
 * Turns touches into camera movement and zoom. Each frame OnUpdate drops the fingers that do not
 * belong to the level, then passes one finger to SwipeGesture or the first two to Zoom. Drags and
 * throws both run as a Glide, and a new one stops the last through glide_. All positions are
 * clamped to limits_, which depend on the zoom and are recalculated whenever it changes.
 */
#include "level/pinch_to_zoom_camera.h"

#include <algorithm>

#include "foundation/windows/window.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/display.h"
#include "platform/input/input.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace {

constexpr float kLinear = 1;
constexpr float kOutQuintic = 5;

Vec2 InPixels(Vec2 screen) { return screen * Service<Display>().PixelsPerUnit(); }

// Whether what takes the pointer there is drawn on a screen canvas, over the level.
bool OnInterface(Vec2 screen) {
  const Canvas* outermost = nullptr;
  // Canvases can be nested, so the walk goes up to the root and the outermost one decides. With no
  // canvas at all the touch belongs to the level.
  for (const SceneObject* object = PointerDispatcher::ObjectAt(screen); object; object = object->Parent()) {
    if (const Canvas* canvas = object->Get<Canvas>()) outermost = canvas;
  }
  return outermost && !outermost->world;
}

}  // namespace

void PinchToZoomCamera::Describe(Fields& fields) {
  FIELDS(zoomOutMin_, zoomOutMax_, scrollSpeed_, zoomSpeed_, initializeDelay_, Duration, MaxSwipeDetectTime,
         SwipeTime, MinSwipeDistance);
  OPTIONAL_FIELDS(camera_, shadowObject_);
}

void PinchToZoomCamera::OnStart() {
  if (!camera_) camera_ = Object().Get<Camera>();
  if (!camera_) return SetEnabled(false);
  // Taken before anything moves the camera; the limits stay centred on this point.
  center_ = camera_->Object().Position();
  CalculateCameraBounds();
  if (initializeDelay_ <= 0) return;
  camera_->SetEnabled(false);
  CallAfter(initializeDelay_, [this] { camera_->SetEnabled(true); });
}

void PinchToZoomCamera::OnUpdate() {
  // When a shadow object is set, it overwrites the value from SetZoomPause on every frame.
  if (shadowObject_) isPaused_ = shadowObject_->IsActive();
  const std::vector<Touch>& all = Service<Input>().Touches();
  if (all.empty()) return;
  const bool held = isPaused_ || ModalWindowShown();
  // Runs even while held, so that fingers landing now are remembered and stay ignored after the
  // hold ends.
  const std::vector<Touch> touches = LevelTouches(all, held);
  if (held || touches.empty()) return;
  if (touches.size() == 1) return SwipeGesture(touches[0]);
  const Vec2 span = touches[0].position - touches[1].position;
  // Taking away this frame's movement gives the previous span. Growing from 280 to 300 pixels with
  // zoomSpeed_ 0.8 zooms in by 16.
  const Vec2 before = span - (touches[0].delta - touches[1].delta);
  Zoom((glm::length(InPixels(span)) - glm::length(InPixels(before))) * zoomSpeed_);
}

// The shadow under a modal window lies there exactly while the window is shown.
bool PinchToZoomCamera::ModalWindowShown() {
  const uint64_t version = World::I().TreeVersion();
  // The search through the scene is repeated only when the tree has changed.
  if (std::exchange(treeVersion_, version) != version) {
    modalShown_ = World::I().FindFirst<ShadowController>() != nullptr;
  }
  return modalShown_;
}

std::vector<Touch> PinchToZoomCamera::LevelTouches(const std::vector<Touch>& touches, bool held) {
  std::vector<Touch> kept;
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began) {
      std::erase(ignoredFingers_, touch.finger);
      if (held || OnInterface(touch.position)) ignoredFingers_.push_back(touch.finger);
    }
    if (std::ranges::count(ignoredFingers_, touch.finger) == 0) kept.push_back(touch);
    // Removed only after the test above, so the lift of an ignored finger is dropped as well.
    if (touch.phase == TouchPhase::Ended) std::erase(ignoredFingers_, touch.finger);
  }
  return kept;
}

// With the default values, dragging starts once the finger has been down for 0.15 seconds. A
// finger lifted sooner, more than 30 pixels from where it landed, throws the view for 0.9 seconds.
void PinchToZoomCamera::SwipeGesture(const Touch& finger) {
  const Vec2 position = InPixels(finger.position);
  const double held = Time::Now() - swipeStartTime_;
  if (finger.phase == TouchPhase::Began) {
    swipeStartTime_ = Time::Now();
    swipeStartPosition_ = position;
    glide_.Stop();
  } else if (finger.phase == TouchPhase::Moved && held > MaxSwipeDetectTime) {
    MoveCamera(InPixels(finger.delta));
  } else if (finger.phase == TouchPhase::Ended && held < MaxSwipeDetectTime &&
             glm::distance(position, swipeStartPosition_) > MinSwipeDistance) {
    glide_ =
        StartRoutine(Glide(GetNewNegativePosition(swipeStartPosition_, position), SwipeTime, kOutQuintic));
  }
}

void PinchToZoomCamera::Zoom(float zoomScale) {
  camera_->size = std::clamp(camera_->size - zoomScale, zoomOutMin_, zoomOutMax_);
  CalculateCameraBounds();
}

void PinchToZoomCamera::CalculateCameraBounds() {
  // At the widest zoom this is 0 and the view is pinned to the centre. At size 668 with a maximum
  // of 768 it is 200.
  const float spareHeight = 2 * std::max(zoomOutMax_ - camera_->size, 0.0f);
  limits_ = Rect::Around(center_, Vec2(Camera::Aspect(), 1) * spareHeight);
  Place(camera_->Object().Position());
}

void PinchToZoomCamera::MoveCamera(Vec2 cameraOffset) {
  // At size 450 with scrollSpeed_ 200 the factor is 6.5, so 10 pixels of finger movement shift the
  // target by 65 units.
  const float factor = std::max((camera_->size + scrollSpeed_) * 0.01f, 2.0f);
  glide_.Stop();
  glide_ = StartRoutine(Glide(GetNewPosition(Vec2(0), cameraOffset * factor), Duration, kLinear));
}

Vec2 PinchToZoomCamera::GetNewPosition(Vec2 startTouch, Vec2 secondTouch) const {
  return glm::clamp(camera_->Object().Position() + startTouch - secondTouch, limits_.min, limits_.max);
}

void PinchToZoomCamera::Place(Vec2 position) {
  camera_->Object().SetPosition(glm::clamp(position, limits_.min, limits_.max));
}

// Every step keeps to the limits, which a pinch may narrow on the way.
Routine PinchToZoomCamera::Glide(Vec2 target, float duration, float easePower) {
  const Vec2 start = camera_->Object().Position();
  for (float left = 1; left > 0;) {
    left = MoveTowards(left, 0, Time::Delta() / duration);
    // left runs from 1 to 0, so the weight of the start fades out. With power 5, half the time
    // leaves 0.5^5, about 3% of the way; with power 1 it leaves half.
    Place(Lerp(target, start, std::pow(left, easePower)));
    co_await NextFrame();
  }
}
