#pragma once

#include "platform/scene/component.h"

// Keeps a mark over a level object (a task pin, a work bar) out from under the band of the HUD along the top
// of the screen, where it would hide behind the clock and its stars: there it comes down onto its object.
class ClearOfHud : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(band, reach); }
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  // The height of the band from the top of the view, and how far the mark reaches up from its point.
  float band = 0;
  float reach = 0;
  Vec2 home_{0};
  Vec2 placed_{0};
};
