#pragma once

#include <vector>

#include "platform/scene/component.h"

// A cloud that drifts to the right while it thickens, lingers and thins away.
class CloudObject : public Component {
 public:
  void Describe(Fields& fields) override;
  void StartMove();
  // Alone, with no drift and no lingering: it thickens from clear at speedFadeIn, or thins from thick at
  // speedFadeOut and then ends.
  void FadeIn();
  void FadeOut();

  // It has thinned to nothing.
  Event<CloudObject*> OnFadeOut;

 private:
  Routine Drifting();
  Routine Living();
  Routine Vanishing(float speed);
  Routine Fade(float from, float to, float speed);

  // As with the fader, "out" brings the cloud and "in" takes it away.
  float speedFadeOut = 1, speedFadeIn = 1;
  float minTimeIdle = 0, maxTimeIdle = 0;
  float moveSpeed = 0;
  float maxAlpha = 0.8f;
};

namespace Map {

// Keeps a number of pooled clouds over the map, adding at most one a frame.
class CloudController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate() override;

 private:
  void OnFadeOut(CloudObject* cloud);

  std::vector<int> cloudTemplatesID;
  SceneObject* parent = nullptr;
  Vec2 minOffsetSpawn{0}, maxOffsetSpawn{0};
  int maxCloudsSameTime = 0;
  std::vector<SceneObject*> usedClouds;
};

}  // namespace Map

// A belt of clouds that cross to the right and come round again.
class CloudController : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(clouds, moveSpeed, maxX, startX); }
  void OnUpdate() override;

 private:
  std::vector<SceneObject*> clouds;
  float moveSpeed = 0;
  float maxX = 0;
  float startX = 0;
};
