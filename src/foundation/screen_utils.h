#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"

class Camera;
class Canvas;

// A set of layers, by name.
using LayerMask = std::vector<std::string>;

namespace LayerMaskExtensions {
bool IsInLayerMask(const LayerMask& mask, const std::string& layer);
}  // namespace LayerMaskExtensions

// Tells what kind of interface lies under a screen position.
class UIRaycastUtils : public LocalSingletonBehaviour<UIRaycastUtils> {
 public:
  // Whether something of those canvases is hit there and all of it is on the mask's layers. With `overray`,
  // one hit on those layers is enough.
  bool Raycast(Vec2 pos, const LayerMask& layerMask, const std::vector<Canvas*>& canvases,
               bool overray) const;
};

// Makes its object's camera see what another one sees.
class CameraRepeater : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate() override;

 private:
  Camera* targetCamera = nullptr;
};

// For platforms whose window has to be titled by hand. Here the engine does that as it opens the window.
class WindowsSetTitle : public Component {
 public:
  void SetWindowTitle(const std::string& /*title*/) {}
};
