#pragma once

#include "platform/gfx/renderer.h"

// The root of a piece of interface, drawn in the order of its tree. A screen canvas fills the view and
// ignores the camera; a world canvas is sorted among the sprites by its `order`. A canvas inside another
// keeps that one's space and its own rectangle, and only lifts its tree to its own `order`.
class Canvas : public StageElement {
 public:
  void Describe(Fields& fields) override { FIELDS(order, world); }
  void OnCreate() override { OnLayout(); }
  void OnEnable() override { OnLayout(); }
  void OnLayout() override;
  void Affect(StageScope& scope) override;

  bool world = false;

 private:
  bool IsNested() const;
};

// Fades, or switches off the pointer for, its object and all below it, sprites included.
class CanvasGroup : public StageElement {
 public:
  void Describe(Fields& fields) override { FIELDS(alpha, interactable, blocksPointer); }
  void Affect(StageScope& scope) override;

  float alpha = 1;
  // When false, the controls below ignore the pointer but still cover what is behind them.
  bool interactable = true;
  // When false, the pointer goes through.
  bool blocksPointer = true;
};

// Nothing on or below its object is drawn or hit outside the object's rectangle.
class Mask : public StageElement {
 public:
  void Affect(StageScope& scope) override;
};

// Stretches its object over the part of the view that no notch hides. Its parent must fill the view.
class SafeArea : public Component {
 public:
  void OnEnable() override { OnLayout(); }
  void OnLayout() override;
};
