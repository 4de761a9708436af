#pragma once

#include <optional>

#include "platform/gfx/sprite.h"
#include "platform/scene/component.h"

class Painter;
struct StageScope;

// How a picture meets what is behind it. Additive only ever brightens: it is the look of glows and overlays.
enum class Material { Normal, Additive };

// A component that the Stage asks about when it works out what is drawn, and tapped, in which order.
class StageElement : public Component {
 public:
  // Changes what holds for its object and everything below it.
  virtual void Affect(StageScope&) {}
  // Whether it takes a place of its own in the order.
  virtual bool IsPlaced() const { return false; }
  virtual void Draw(Painter&) {}
  // Multiplies all that Draw() paints.
  virtual Color Tint() const { return {}; }
  virtual bool TakesPointer() const { return false; }
  // Whether a pointer at that point of its object hits it: 0 when squarely, and otherwise how far outside
  // its shape, within the margin it allows, the point is. The shape is the object's rectangle unless this
  // says otherwise.
  virtual std::optional<float> Hit(Vec2 point) const {
    return Object().LocalRect().Contains(point) ? std::optional(0.0f) : std::nullopt;
  }

  // Higher is in front; among equals, the lower on the screen. Inside a canvas only the tree's order counts.
  int order = 0;
};

// The base of all that is drawn, in the world or on a canvas, wherever its object stands.
class Renderer : public StageElement {
 public:
  void Describe(Fields& fields) override { FIELDS(color, order); }
  bool IsPlaced() const override { return true; }
  Color Tint() const override { return color; }

  Color color;
};
