#pragma once

#include <vector>

#include "platform/scene/component.h"

// Swells the dots of a blocked path, lets them dwindle and removes them. There is one trail at a time.
class NoPathController : public Component {
 public:
  static constexpr float kFirstScale = 0.8f;

  void Show(std::vector<SceneObject*> dots);
  void Clear();
  const std::vector<SceneObject*>& Dots() const { return nopePaths_; }

 private:
  Routine NoPathWorker(float growSpeed, float shrinkSpeed);
  Routine DestroyPath(float delay);

  std::vector<SceneObject*> nopePaths_;
};
