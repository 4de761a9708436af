#pragma once

#include "tutorial/sequences/conditions.h"
#include "tutorial/sequences/operations.h"

// One operation, and what must come before it.
struct TutorialAction {
  void Describe(Fields& fields);
  bool DependsOn(const TutorialEntityBase& entity) const {
    return std::ranges::count(dependencies, entity.Id) > 0;
  }

  std::unique_ptr<TutorialOperationBase> operation;
  // May be null.
  std::unique_ptr<TutorialConditionBase> condition;
  // The ids of conditions and operations of the same sequence.
  std::vector<std::string> dependencies;
  // Until one awaitable action of a sequence has completed, the actions after a pending one wait.
  bool isAwaitable = false;
  // Seconds before each attempt.
  float delay = 0;
};

// Actions that must all complete before the next sequence begins. Loading refuses operations that depend on
// each other.
struct TutorialSequence {
  void Describe(Fields& fields);
  // The actions whose operations that one depends on.
  std::vector<const TutorialAction*> PrerequisitesOf(const TutorialAction& action) const;

  std::vector<TutorialAction> actions;
  // They count only for the actions that depend on them.
  std::vector<std::unique_ptr<TutorialConditionBase>> globalConditions;
};
