#pragma once

#include "platform/gfx/renderer.h"

// Something drawn in its object's rectangle.
class Graphic : public Renderer {
 public:
  void Describe(Fields& fields) override;
  bool TakesPointer() const override { return hit; }

  // Whether its rectangle takes the pointer, and so covers what is behind it, however transparent it is.
  bool hit = false;
};

// A sprite stretched over the rectangle, sliced if the sprite has a border; plain colour without a sprite.
// An object that has no size when it is created takes the sprite's.
class Image : public Graphic {
 public:
  // The side that a partly filled image grows from; Radial goes clockwise from the top.
  enum class FillFrom { Left, Right, Bottom, Top, Radial };

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Draw(Painter& painter) override;
  void SetNativeSize() { Object().SetSize(sprite.Size()); }

  Sprite sprite;
  Material material = Material::Normal;
  bool keepAspect = false;
  bool tiled = false;
  float borderScale = 1;
  // The share that is shown, from 0 to 1.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;

 private:
  Rect FilledPart(const Rect& area) const;
  void DrawSlices(Painter& painter, const Rect& area) const;
  void DrawRadial(Painter& painter, const Rect& area) const;
};

// A picture that is loaded or made while the game runs; nothing is drawn without one.
class RawImage : public Graphic {
 public:
  // Contain shows all of the picture, undistorted; Cover fills all of the rectangle, undistorted.
  enum class Fit { Stretch, Contain, Cover };

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;
  void OnRemove() override { sprite = {}; }

  Sprite sprite;
  Fit fit = Fit::Stretch;
  // The part that is shown. The picture repeats outside 0 to 1.
  Rect uv{{0, 0}, {1, 1}};
};
