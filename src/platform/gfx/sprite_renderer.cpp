/*
 * Draws a sprite over its bounds, mirrored about the pivot by the flips, and gives a sorting group
 * its order.
 */
#include "platform/gfx/sprite_renderer.h"

#include "platform/gfx/stage.h"

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  FIELDS(sprite, material, flipX, flipY);
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  const Vec2 flipped(flipX, flipY);
  painter.SetMaterial(material);
  painter.Quad(sprite, Bounds(), {}, {flipped, 1.0f - flipped});
}

void SpriteRenderer::OnRemove() { sprite = {}; }

Rect SpriteRenderer::Bounds() const {
  // A width of 40 with the pivot at 0.25 covers -10 to 30, and -30 to 10 when flipped.
  return Affine::Of(Vec2(0), 0, Vec2(flipX ? -1 : 1, flipY ? -1 : 1)) * sprite.Bounds();
}

void SortingGroup::Affect(StageScope& scope) { scope.group = {order, StageScope::Sorting::ByOrder}; }
