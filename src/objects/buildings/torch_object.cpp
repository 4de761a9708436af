/*
 * Brings up the torch's light and, at any level but 0, frees its node and activates the objects
 * within radiusActivate. The light fades in at every level, if there is one.
 */
#include "objects/buildings/torch_object.h"

#include "level/game_manager.h"
#include "platform/gfx/sprite_renderer.h"

namespace {
constexpr float kFadeSpeed = 1.5f;
}  // namespace

void TorchObject::Describe(Fields& fields) {
  BuildObject::Describe(fields);
  FIELDS(radiusActivate);
  OPTIONAL_FIELDS(light);
}

void TorchObject::OnStart() {
  BuildObject::OnStart();
  if (light) {
    // Out of the torch's sorting group, the light lies over all that is near.
    light->Object().SetParent(nullptr, true);
    StartRoutine(FadeIn());
  }
  if (Upgrade == 0) return;
  node->IsFree = true;
  GameManager::I().ActivateObjectsInPosition(Position(), radiusActivate);
  OnDestroyed(node);
}

void TorchObject::OnRemove() {
  BuildObject::OnRemove();
  // A light without a parent would outlast the torch, so it is destroyed here.
  if (Alive(light) && !light->Object().Parent()) light->Object().Destroy();
}

Routine TorchObject::FadeIn() {
  // The alpha set in the scene is the goal. At 1.5 a second the fade takes about 0.67 seconds.
  const float full = light->color.a;
  while (brightness_ < 1) {
    brightness_ = Clamp01(brightness_ + Time::Delta() * kFadeSpeed);
    light->color.a = full * brightness_;
    co_await NextFrame();
  }
}
