#pragma once

#include "platform/scene/component.h"

class CanvasGroup;

// The name of a land over its isle. It fades out as the map is dragged away from the isle, before it can
// slide under the buttons in the corners of the screen.
class MapBanner : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(clearance, fade); }
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  // How far from each side of the view the banner keeps, in view units, and how far before that it begins to
  // fade.
  float clearance = 0;
  float fade = 1;
  CanvasGroup* group_ = nullptr;
};
