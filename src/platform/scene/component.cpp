/*
 * Drives a component's life: its creation, its going live or idle, and the routines it owns. A
 * component is live while it is created, enabled and on an active object. RefreshLive() compares
 * that with live_ and calls a hook only on a change.
 */
#include "platform/scene/component.h"

#include "platform/scene/world.h"

namespace {

// A delay of 2 and an interval of 5 call at about 2, 7 and 12 seconds; an interval of 0 calls
// once.
Routine Calling(float delay, std::function<void()> call, float interval) {
  co_await Seconds(delay);
  call();
  while (interval > 0) {
    co_await Seconds(interval);
    call();
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !object_->IsActive()) return {};
  hasRoutines_ = true;
  return Service<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) Service<RoutineScheduler>().StopOwnedBy(*this);
}

RoutineHandle Component::CallAfter(float delay, std::function<void()> call, float interval) {
  return StartRoutine(Calling(delay, std::move(call), interval));
}

void Component::EnsureCreated() {
  if (created_ || !object_->IsActive()) return;
  // Set before the hook runs, so that a call from within OnCreate() does not start it again.
  created_ = true;
  Guarded([this] { OnCreate(); });
}

void Component::SetPhase(Phase phase, bool wanted) {
  const int bit = 1 << static_cast<int>(phase);
  wantedPhases_ = static_cast<uint8_t>(wanted ? wantedPhases_ | bit : wantedPhases_ & ~bit);
  if (wanted && live_ && started_) World::I().List(*this);
}

void Component::RefreshLive() {
  const bool live = created_ && enabled_ && object_->IsActive();
  if (live == live_) return;
  live_ = live;
  if (live) World::I().List(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}
