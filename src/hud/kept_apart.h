#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

class RisingPopup;
class SceneObject;

// What lies over the level beside its things, and the tutorial's hint, kept off each other: the notices, the
// tooltips and the rising pop-ups of goods and points. Each in turn, oldest first, moves as little as it must
// to leave clear all that came before it, and to stay out of the band of the HUD along the top. The hint
// never moves and comes first. A pop-up keeps clear for the whole of its rise, so it never runs into a panel.
class KeptApart {
 public:
  // `screen` is the canvas that fills the view; `band` the height of the HUD's band; `hint` the name of the
  // window that shows the tutorial's hints.
  void Set(SceneObject& screen, float band, std::string hint);

  // A panel just shown or placed anew: it keeps clear of all that stands already, until it is hidden.
  void Placed(SceneObject& panel);
  // A pop-up that has just begun to rise.
  void Rising(RisingPopup& popup);
  // Once a frame, and after a panel is placed.
  void Arrange();

 private:
  struct Party {
    SceneObject* object;
    RisingPopup* popup;
  };
  // What holds its place for now: a panel's box, or the way that a pop-up has still to rise.
  struct Claim {
    Rect box;
    float rise;
  };

  SceneObject* Hint() const;
  Rect Area() const;

  SceneObject* screen_ = nullptr;
  float band_ = 0;
  std::string hint_;
  std::vector<Party> parties_;
};
