/*
 * Turns the star times of a level into fills of the time bar and checks the bar against them frame
 * by frame. Until InitTime has run there are no limits and the routine just waits. A lost star
 * bursts, flies to the right edge and is destroyed.
 */
#include "hud/panels/stars_controller.h"

#include "data/level/level.h"
#include "foundation/utils.h"
#include "platform/anim/particles.h"
#include "platform/ui/image.h"
#include "shell/audio_wrapper.h"

namespace {

constexpr float kWarningSeconds = 10;

}  // namespace

Routine StarItem::MoveToPoint(Vec2 from, Vec2 to, float speed) {
  AudioWrapper::I().PlaySfx("star_disappear");
  const Vec2 control(from.x, (from.y + to.y) / 2);
  co_await Utils::FlyAlongArc(&Object(), {.from = from, .to = to, .speed = speed, .control = control});
}

void StarsController::Describe(Fields& fields) {
  FIELDS(time, stars, rightEdge, speed, miniExplosion, explosionSeconds_);
}

void StarsController::InitTime(const Level& level) {
  const auto limit = [&](size_t star, float seconds) {
    // The fill falls with time, so the warning lies above the loss: for 60 seconds of 200 they are
    // 0.75 and 0.7.
    return Limit{stars.at(star), 1 - (seconds - kWarningSeconds) / level.TotalTime,
                 1 - seconds / level.TotalTime};
  };
  // Building the limits anew also clears their warned flags.
  limits_ = {limit(0, level.Time3), limit(1, level.Time2), limit(2, level.Time1)};
}

Routine StarsController::StarEffect() {
  for (;;) {
    for (Limit& limit : limits_) {
      if (limit.warned || time->fill >= limit.warning) continue;
      limit.warned = true;
      AudioWrapper::I().PlaySfx("clock");
    }
    for (const Limit& limit : limits_) {
      // A star already lost is known by no longer being alive. The waits below make stars leave
      // one after another, even when two limits are passed together.
      if (!Alive(limit.star) || time->fill >= limit.loss) continue;
      SceneObject& star = limit.star->Object();
      co_await EffectMiniExplosion(limit.star);
      co_await limit.star->MoveToPoint(star.WorldPosition(), rightEdge->WorldPosition(), speed);
      star.Destroy();
    }
    co_await NextFrame();
  }
}

Routine StarsController::EffectMiniExplosion(StarItem* star) {
  miniExplosion->Object().SetWorldPosition(star->Object().WorldPosition());
  miniExplosion->Play();
  co_await Seconds(explosionSeconds_);
}
