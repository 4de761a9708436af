/*
 * Works out where a HitShape can be hit. Bounds picks its box in the object's coordinates, and Hit
 * measures how far a point lies outside the shape.
 */
#include "platform/input/pointer.h"

#include "platform/gfx/sprite_renderer.h"

namespace {

// Widens `box` by the sprites on and below `object`, whose coordinates `toShape` maps to the box's.
void AddSprites(const SceneObject& object, const Affine& toShape, std::optional<Rect>& box) {
  const auto* renderer = object.Get<SpriteRenderer>();
  if (renderer && renderer->sprite && renderer->material == Material::Normal) {
    const Rect bounds = toShape * object.ToWorld() * renderer->Bounds();
    box = box ? Rect{glm::min(box->min, bounds.min), glm::max(box->max, bounds.max)} : bounds;
  }
  for (const SceneObject* child : object.Children()) {
    if (child->IsActiveSelf()) AddSprites(*child, toShape, box);
  }
}

}  // namespace

Rect HitShape::Bounds() const {
  if (radius > 0) return Rect::Around(offset, Vec2(2 * radius));
  if (size != Vec2(0)) return Rect::Around(offset, size);
  std::optional<Rect> box;
  // Each sprite's box goes to the world and back through this object's inverse, so sprites on
  // moved or scaled children still land in its coordinates.
  if (Object().RectSize() == Vec2(0)) AddSprites(Object(), Object().ToWorld().Inverse(), box);
  const Rect bounds = box.value_or(Object().LocalRect());
  return {bounds.min + offset, bounds.max + offset};
}

std::optional<float> HitShape::Hit(Vec2 point) const {
  const Rect box = Bounds();
  // Zero inside the shape. With radius 50 and margin 24, a point 70 from the offset hits with a
  // miss of 20.
  const float miss = radius > 0 ? std::max(0.0f, glm::distance(point, offset) - radius)
                                : glm::distance(point, glm::clamp(point, box.min, box.max));
  return miss <= margin ? std::optional(miss) : std::nullopt;
}
