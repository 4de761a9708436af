#pragma once

#include "platform/scene/component.h"

class Text;

// The bar over a level object that shows work, growth or burning. Its fill slides in behind a mask.
class HudBar : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  // Unless `smooth`, the trail keeps up with the fill.
  void UpdateBar(float value, float maxValue, bool smooth);

 private:
  SceneObject* Fill = nullptr;
  SceneObject* DampFill = nullptr;
  Text* text = nullptr;
};
