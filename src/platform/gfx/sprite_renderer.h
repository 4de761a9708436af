#pragma once

#include "platform/gfx/renderer.h"

// Shows a sprite at its own size, with the sprite's pivot on the object.
class SpriteRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;
  void OnRemove() override;

  // The area it covers, in its object's coordinates.
  Rect Bounds() const;

  Sprite sprite;
  Material material = Material::Normal;
  bool flipX = false;
  bool flipY = false;
};

// Sorts its object and all below as one thing, by its own order and y. Inside it, things go by their order
// and then by the tree's, later in front.
class SortingGroup : public StageElement {
 public:
  void Describe(Fields& fields) override { FIELDS(order); }
  void Affect(StageScope& scope) override;
};
