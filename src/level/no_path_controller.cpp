/*
 * Two routines run side by side for a trail, one scaling the dots and one ending their life, and
 * Clear stops both.
 */
#include "level/no_path_controller.h"

namespace {

constexpr float kGrowSpeed = 1;
constexpr float kShrinkSpeed = 0.7f;
// Growing from 0.8 to 1 takes 0.2 seconds and shrinking to 0 about 1.4, so the dots have vanished
// before this runs out.
constexpr float kTrailLife = 3;

}  // namespace

void NoPathController::Show(std::vector<SceneObject*> dots) {
  Clear();
  nopePaths_ = std::move(dots);
  StartRoutine(NoPathWorker(kGrowSpeed, kShrinkSpeed));
  StartRoutine(DestroyPath(kTrailLife));
}

void NoPathController::Clear() {
  // The routines stop first, because NoPathWorker still uses the dots.
  StopRoutines();
  for (SceneObject* dot : std::exchange(nopePaths_, {})) dot->Destroy();
}

Routine NoPathController::NoPathWorker(float growSpeed, float shrinkSpeed) {
  float scale = kFirstScale;
  for (const auto& [goal, speed] : {std::pair(1.0f, growSpeed), std::pair(0.0f, shrinkSpeed)}) {
    // The exact comparison relies on MoveTowards landing on the goal itself.
    while (scale != goal) {
      scale = MoveTowards(scale, goal, speed * Time::Delta());
      for (SceneObject* dot : nopePaths_) dot->SetScale(scale);
      co_await NextFrame();
    }
  }
}

Routine NoPathController::DestroyPath(float delay) {
  co_await Seconds(delay);
  // Clear stops this routine too, so nothing may follow it.
  Clear();
}
