/*
 * Runs started coroutines from wait to wait. A co_await on a Wait that is not ready reaches
 * Suspend(), which records the innermost frame and the wait in the RoutineRun; ResumeDue() tests
 * that record and resumes the frame directly. Stopped runs stay listed until the end of the frame.
 */
#include "platform/scene/routine.h"

#include "platform/scene/time.h"

namespace detail {

// One started routine, with all the routines nested in it.
struct RoutineRun {
  // A frame must not be destroyed while it executes, so a stop from inside only sets the flag, and
  // Resume() or ConditionHolds() calls this again afterwards.
  void Stop() {
    stopped = true;
    if (!executing) routine.reset();
  }

  std::optional<Routine> routine;
  Weak<const Owner> owner;
  std::coroutine_handle<> innermost;
  Wait wait;
  double dueTime = 0;
  int64_t waitingSince = 0;
  bool executing = false;
  bool stopped = false;
};

void Suspend(RoutineRun& run, std::coroutine_handle<> waiting, Wait wait) {
  run.innermost = waiting;
  run.waitingSince = Time::FrameNumber();
  run.dueTime = wait.seconds + (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::RealNow());
  run.wait = std::move(wait);
}

}  // namespace detail

namespace {

using detail::RoutineRun;
using Moment = RoutineScheduler::Moment;

// Sixty frames of 1/60 s must make a second, however they were rounded.
constexpr double kTimeTolerance = 1e-5;

bool ConditionHolds(RoutineRun& run) {
  // Stays empty when the condition throws, which ends the routine.
  std::optional<bool> holds;
  run.executing = true;
  run.owner->Guarded([&] { holds = run.wait.condition(); });
  run.executing = false;
  if (!holds || run.stopped) run.Stop();
  return !run.stopped && *holds;
}

bool IsDue(RoutineRun& run, Moment moment) {
  if (run.wait.kind == Wait::Kind::FixedStep) return moment == Moment::FixedStep;
  if (run.wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
  // A wait begun in this frame is not due yet, so even Seconds(0) lasts until the next one. This
  // also holds for routines started during the loop in ResumeDue().
  if (moment != Moment::Frame || run.waitingSince == Time::FrameNumber()) return false;
  switch (run.wait.kind) {
    case Wait::Kind::Seconds:
      return Time::Now() + kTimeTolerance >= run.dueTime;
    case Wait::Kind::RealSeconds:
      return Time::RealNow() + kTimeTolerance >= run.dueTime;
    case Wait::Kind::Condition:
      return ConditionHolds(run);
    default:
      return true;
  }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->Stop();
}

Wait RoutineHandle::operator co_await() const {
  // The condition holds a copy of the handle, so the awaited handle itself may go away.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineScheduler::Start(const Owner& owner, Routine routine) {
  const auto run = std::make_shared<RoutineRun>();
  run->owner = &owner;
  run->innermost = routine.frame_;
  routine.frame_.promise().run = run.get();
  // The move hands over only the handle; the frame stays in place, so `innermost` remains valid.
  run->routine = std::move(routine);
  runs_.push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

void RoutineScheduler::Resume(RoutineRun& run) {
  run.executing = true;
  run.innermost.resume();
  run.executing = false;
  const auto frame = run.routine->frame_;
  // This is the outermost frame: an error from a nested routine arrives here only if no awaiting
  // routine caught it.
  if (const std::exception_ptr error = frame.promise().error) {
    const Owner nobody;
    (run.owner ? *run.owner : nobody).Guarded([&] { std::rethrow_exception(error); });
  }
  if (frame.done() || run.stopped) run.Stop();
}

void RoutineScheduler::ResumeDue(Moment moment) {
  // By index, because a resumed routine may start others.
  for (size_t i = 0; i < runs_.size(); ++i) {
    // Refers to the run, not to the vector's element, so it survives growth of the list.
    RoutineRun& run = *runs_[i];
    if (!run.owner) run.Stop();
    if (!run.stopped && IsDue(run, moment)) Resume(run);
  }
  if (moment == Moment::EndOfFrame) std::erase_if(runs_, [](const auto& run) { return run->stopped; });
}

void RoutineScheduler::StopOwnedBy(const Owner& owner) {
  for (size_t i = 0; i < runs_.size(); ++i) {
    // Get() is null once the owner's life has ended, so this finds runs only before that; later,
    // ResumeDue() stops them.
    if (runs_[i]->owner.Get() == &owner) runs_[i]->Stop();
  }
}

void RoutineScheduler::StopAll() {
  for (size_t i = 0; i < runs_.size(); ++i) runs_[i]->Stop();
}
