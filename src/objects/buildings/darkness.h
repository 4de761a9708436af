#pragma once

#include "platform/gfx/renderer.h"

// Covers its rectangle with night, but for a clearing around each lit torch that is as wide as its reach.
class Darkness : public Renderer {
 public:
  void Draw(Painter& painter) override;
};
