#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

class Camera;
struct Touch;

// Lets one finger drag or throw the view and two pinch it, within what the widest zoom shows. Only fingers
// that land on the level itself count, and none while a modal window is shown.
class PinchToZoomCamera : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnUpdate() override;

  void SwipeGesture(const Touch& finger);
  // A positive amount zooms in.
  void Zoom(float zoomScale);
  void CalculateCameraBounds();
  // Against a finger's movement, which is in pixels.
  void MoveCamera(Vec2 cameraOffset);
  Vec2 GetNewPosition(Vec2 startTouch, Vec2 secondTouch) const;
  Vec2 GetNewNegativePosition(Vec2 startTouch, Vec2 secondTouch) const {
    return GetNewPosition(secondTouch, startTouch);
  }
  void SetZoomPause(bool value) { isPaused_ = value; }
  static float NegativeValueFix(float value) { return value >= 0 ? 1 : -1; }

  float Duration = 0.08f;
  // A touch shorter than this is a flick.
  float MaxSwipeDetectTime = 0.15f;
  float SwipeTime = 0.9f;
  float MinSwipeDistance = 30;

 private:
  Routine Glide(Vec2 target, float duration, float easePower);
  void Place(Vec2 position);
  bool ModalWindowShown();
  // The touches of this frame that belong to the level.
  std::vector<Touch> LevelTouches(const std::vector<Touch>& touches, bool held);

  Camera* camera_ = nullptr;
  float zoomOutMin_ = 450;
  float zoomOutMax_ = 768;
  float scrollSpeed_ = 200;
  float zoomSpeed_ = 0.8f;
  float initializeDelay_ = 1;
  // While it is active, touches are ignored.
  SceneObject* shadowObject_ = nullptr;

  bool isPaused_ = false;
  Vec2 center_{0};
  Rect limits_;
  double swipeStartTime_ = 0;
  Vec2 swipeStartPosition_{0};
  RoutineHandle glide_;
  // Fingers that landed on the interface or while a window held the level, until they lift.
  std::vector<int> ignoredFingers_;
  uint64_t treeVersion_ = 0;
  bool modalShown_ = false;
};
