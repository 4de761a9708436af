/*
 * Moves two kinds of cloud. Map::CloudController takes clouds from a pool up to a limit, and each
 * one drifts and fades by its own routines until its OnFadeOut event sends it back to the pool.
 * The global CloudController instead moves a fixed set of clouds round in a loop, with no pool and
 * no fading.
 */
#include "meta/map/clouds.h"

#include "foundation/object_pool.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"

namespace {

// Clouds are only for show, so they leave the rules' random numbers alone.
struct Weather {
  RandomStream random;
};

RandomStream& Chance() { return Service<Weather>().random; }

}  // namespace

void CloudObject::Describe(Fields& fields) {
  FIELDS(speedFadeOut, speedFadeIn, minTimeIdle, maxTimeIdle, moveSpeed, maxAlpha);
  ACTION(FadeIn);
  ACTION(FadeOut);
}

void CloudObject::StartMove() {
  // Drifting has no end of its own, so without this a cloud started again could drift at double
  // speed.
  StopRoutines();
  StartRoutine(Drifting());
  StartRoutine(Living());
}

void CloudObject::FadeIn() {
  StopRoutines();
  StartRoutine(Fade(0, maxAlpha, speedFadeIn));
}

void CloudObject::FadeOut() {
  StopRoutines();
  StartRoutine(Vanishing(speedFadeOut));
}

Routine CloudObject::Drifting() {
  for (;;) {
    Object().SetPosition(Object().Position() + Vec2(moveSpeed * Time::kFixedStep, 0));
    co_await NextFrame();
  }
}

Routine CloudObject::Living() {
  co_await Fade(0, maxAlpha, speedFadeOut);
  co_await Seconds(Chance().Range(minTimeIdle, maxTimeIdle));
  co_await Vanishing(speedFadeIn);
}

Routine CloudObject::Vanishing(float speed) {
  co_await Fade(maxAlpha, 0, speed);
  OnFadeOut(this);
}

Routine CloudObject::Fade(float from, float to, float speed) {
  Color& color = Object().Require<Image>().color;
  const float step = speed * Time::kFixedStep;
  // Moves alpha towards the target by at most one step and lands on it exactly, which ends the
  // loop: from 0 to 0.8 with a step of 0.25 it goes 0.25, 0.5, 0.75, 0.8. The speed must be above
  // zero.
  for (color = {1, 1, 1, from}; color.a != to; color.a = std::clamp(to, color.a - step, color.a + step)) {
    co_await NextFrame();
  }
}

void Map::CloudController::Describe(Fields& fields) {
  FIELDS(cloudTemplatesID, parent, minOffsetSpawn, maxOffsetSpawn, maxCloudsSameTime);
}

void Map::CloudController::OnUpdate() {
  if (std::ssize(usedClouds) >= maxCloudsSameTime || cloudTemplatesID.empty()) return;
  const int kind = cloudTemplatesID[Chance().Range(0, static_cast<int>(cloudTemplatesID.size()))];
  SceneObject* item = ObjectPool::I().GetItem(kind, parent);
  if (!item) return;
  usedClouds.push_back(item);
  item->SetPosition({Chance().Range(minOffsetSpawn.x, maxOffsetSpawn.x),
                     Chance().Range(minOffsetSpawn.y, maxOffsetSpawn.y)});
  CloudObject& cloud = item->Require<CloudObject>();
  cloud.OnFadeOut.Subscribe(this, &CloudController::OnFadeOut);
  cloud.StartMove();
}

void Map::CloudController::OnFadeOut(CloudObject* cloud) {
  // The cloud will be used again and subscribed to again, so the old subscription has to go first.
  cloud->OnFadeOut.Unsubscribe(this);
  ObjectPool::I().FreeItem(&cloud->Object());
  std::erase(usedClouds, &cloud->Object());
}

void CloudController::OnUpdate() {
  for (SceneObject* cloud : clouds) {
    Vec2 position = cloud->Position() + Vec2(moveSpeed * Time::RealDelta(), 0);
    if (position.x >= maxX) {
      // With the pivot on its left edge, the cloud comes back with its right edge at startX: for a
      // width of 300 and startX of -900 it is placed at -1200.
      position.x = startX - cloud->RectSize().x;
      cloud->SetPivot({0, 0.5f});
    }
    cloud->SetPosition(position);
  }
}
