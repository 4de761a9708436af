#pragma once

#include <utility>

#include "foundation/singleton.h"

// The run-long host of awaited operations: what it runs goes on when the scene that began it has ended. Such
// a routine holds its way back into a scene as a Weak, and tests that after every wait.
class RoutineHelper : public GlobalSingletonBehaviour<RoutineHelper> {
 public:
  // An error that ends the operation is logged.
  static RoutineHandle Run(Routine operation) { return I().StartRoutine(std::move(operation)); }
};

// Starts a routine on an owner and keeps what it gives. Await `coroutine`, then read Result().
template <class T>
class CoroutineWithData {
 public:
  CoroutineWithData(Component& owner, RoutineOf<T> target)
      : coroutine(owner.StartRoutine(Run(std::move(target), result_))) {}

  // Empty until the routine has ended, and for good if it was stopped or failed.
  const std::optional<T>& Result() const { return *result_; }

 private:
  static Routine Run(RoutineOf<T> target, std::shared_ptr<std::optional<T>> result) {
    *result = co_await target;
  }

  std::shared_ptr<std::optional<T>> result_ = std::make_shared<std::optional<T>>();

 public:
  const RoutineHandle coroutine;
};
