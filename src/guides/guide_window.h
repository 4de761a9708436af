#pragma once

#include "platform/gfx/sprite.h"
#include "platform/scene/component.h"

// Both kinds of guide show in the window of this name.
inline constexpr const char* kGuideWindow = "PanelGuide";
inline constexpr Vec2 kOffScreen{99999, 0};

// The two pictures of a button that chooses a view.
struct SelectionLooks {
  void Describe(Fields& fields) { FIELDS(selected, deselected); }
  const Sprite& For(bool isSelected) const { return isSelected ? selected : deselected; }

  Sprite selected, deselected;
};

// Lets the level run on after a guide, unless a window that pauses it, such as the start or the pause
// window, is still open.
void ReleaseGuidePause();

// Opens and closes the guide's window for buttons.
class PanelGuideView : public Component {
 public:
  void Describe(Fields& fields) override;
  void Open();
  void Close();
};

// Lets a button unpause the level.
class ContinueGame : public Component {
 public:
  void Describe(Fields& fields) override { ACTION(Continue); }
  void Continue();
};
