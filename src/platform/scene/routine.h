#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/owner.h"

// Routines are coroutines that wait for frames, time or one another:
//
//   Routine Lamp::Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       co_await Fade(1);
//       co_await Seconds(0.5f);
//     }
//   }
//   StartRoutine(Blink(3));
//
// Calling one runs nothing; it runs when it is started or awaited. Pass arguments by value, and never make
// a capturing lambda a coroutine.

// What a suspended routine waits for.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, Condition, FixedStep, EndOfFrame };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting);
  void await_resume() const {}

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition = nullptr;
};

[[nodiscard]] inline Wait NextFrame() { return {}; }
// Both last until the next frame at least.
[[nodiscard]] inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
[[nodiscard]] inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
[[nodiscard]] inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
[[nodiscard]] inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Does not wait at all when the condition already holds; otherwise tests it once a frame.
[[nodiscard]] inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

namespace detail {

struct RoutineRun;
void Suspend(RoutineRun& run, std::coroutine_handle<> waiting, Wait wait);

struct PromiseBase {
  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
      return ended.promise().caller;
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  RoutineRun* run = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T TakeResult() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() {}
  void TakeResult() {}
};

}  // namespace detail

template <class Promise>
void Wait::await_suspend(std::coroutine_handle<Promise> waiting) {
  detail::Suspend(*waiting.promise().run, waiting, std::move(*this));
}

// A routine that ends with `co_return` of a T. Awaiting it runs it as part of the awaiting routine, and
// gives its result or its exception.
template <class T>
class [[nodiscard]] RoutineOf {
 public:
  struct promise_type : detail::PromiseResult<T> {
    RoutineOf get_return_object() {
      return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this));
    }
  };

  RoutineOf(RoutineOf&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  RoutineOf& operator=(RoutineOf&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~RoutineOf() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
  }
  T await_resume() {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    return frame_.promise().TakeResult();
  }

 private:
  friend class RoutineScheduler;
  explicit RoutineOf(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

using Routine = RoutineOf<void>;

// A started routine. Dropping the handle leaves the routine running; awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // A routine that is stopped while it runs goes on to its next wait and ends there.
  void Stop() const;
  Wait operator co_await() const;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

  std::weak_ptr<detail::RoutineRun> run_;
};

// Keeps the started routines of the run and resumes them in the order they were started.
class RoutineScheduler {
 public:
  enum class Moment { FixedStep, Frame, EndOfFrame };

  // Runs the routine to its first wait. It is never resumed once its owner is gone.
  RoutineHandle Start(const Owner& owner, Routine routine);
  void ResumeDue(Moment moment);
  void StopOwnedBy(const Owner& owner);
  void StopAll();

 private:
  static void Resume(detail::RoutineRun& run);

  std::vector<std::shared_ptr<detail::RoutineRun>> runs_;
};
