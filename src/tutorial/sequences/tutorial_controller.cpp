/*
 * Runs the sequences one after another as a coroutine. OnStart finds the targets and starts
 * LaunchTutorial; Run then cycles through a queue of one sequence's actions, testing conditions in
 * TryExecuteActionCondition and making an attempt in TryExecuteActionOperation. Both read
 * currentSequence_, so Run sets it first. Saved settings that switch tutorials off lead to
 * StopTutorial.
 */
#include "tutorial/sequences/tutorial_controller.h"

#include "data/saves/player_profile_manager.h"
#include "tutorial/tutorial_manager.h"

void TutorialController::OnStart() {
  if (!base_->IsOn()) return;
  base_->Attempt([this] { InitializeRuntimeSequences(); });
  StartRoutine(LaunchTutorial());
  PlayerProfileManager::I().OnSettingsSaved.Subscribe(this, &TutorialController::OnSettingsSaved);
}

void TutorialController::InitializeRuntimeSequences() {
  for (const TutorialSequence& sequence : sequences_) {
    for (const auto& condition : sequence.globalConditions) condition->Initialize();
    for (const TutorialAction& action : sequence.actions) {
      // Base comes first because Initialize of a hint already uses it.
      action.operation->Base = base_;
      action.operation->Initialize();
      if (action.condition) action.condition->Initialize();
    }
  }
}

Routine TutorialController::LaunchTutorial() {
  for (const TutorialSequence& sequence : sequences_) co_await Run(&sequence);
  if (base_->IsOn()) Log::Info("Tutorial completed");
}

Routine TutorialController::Run(const TutorialSequence* sequence) {
  currentSequence_ = sequence;
  std::deque<const TutorialAction*> actionQueue;
  // Finished actions return to the queue too, but TryExecuteActionOperation gives their result
  // without executing them again.
  const auto startOver = [&] {
    actionQueue.clear();
    for (const TutorialAction& action : sequence->actions) actionQueue.push_back(&action);
  };
  startOver();
  for (bool awaitableCompleted = false; base_->IsOn() && !actionQueue.empty();) {
    const TutorialAction* action = actionQueue.front();
    actionQueue.pop_front();
    const bool mayRun = TryExecuteActionCondition(*action);
    if (mayRun && action->delay > 0) co_await Seconds(action->delay);
    if (mayRun && co_await TryExecuteActionOperation(action)) {
      awaitableCompleted = awaitableCompleted || action->isAwaitable;
      continue;
    }
    actionQueue.push_back(action);
    // With A awaitable and pending before B and C, the queue becomes A, B, C again instead of B,
    // C, A, so B waits for A.
    if (mayRun && action->isAwaitable && !awaitableCompleted) startOver();
    co_await NextFrame();
  }
}

bool TutorialController::TryExecuteActionCondition(const TutorialAction& action) const {
  // An arrow already placed must go on being attempted, or nothing would take it down if its
  // condition lapsed before its target was cleared.
  if (action.operation->IsUnderWay()) return true;
  const auto holdsItUp = [&](const auto& condition) {
    return condition && action.DependsOn(*condition) && !condition->CheckCondition();
  };
  if (std::ranges::any_of(currentSequence_->actions, holdsItUp, &TutorialAction::condition)) return false;
  if (std::ranges::any_of(currentSequence_->globalConditions, holdsItUp)) return false;
  return !action.condition || action.condition->CheckCondition();
}

RoutineOf<bool> TutorialController::TryExecuteActionOperation(const TutorialAction* action) {
  TutorialOperationBase& operation = *action->operation;
  // Prerequisites arrive here without passing TryExecuteActionCondition, so the last stored answer
  // decides.
  if (action->condition && !action->condition->IsCompleted) co_return false;
  if (operation.IsCompleted) co_return true;
  if (operation.UseInitializeRuntime()) base_->Attempt([&] { operation.Initialize(); });

  bool ready = true;
  for (const TutorialAction* earlier : currentSequence_->PrerequisitesOf(*action)) {
    if (!earlier->operation->IsCompleted) co_await TryExecuteActionOperation(earlier);
    ready = ready && earlier->operation->IsCompleted;
  }
  // Attempts at prerequisites can take several frames, in which the tutorial may have been
  // switched off.
  if (!ready || !base_->IsOn()) co_return false;
  operation.ExecuteProcess();
  co_await NextFrame();
  co_return operation.IsCompleted;
}

void TutorialController::OnSettingsSaved() {
  if (!TutorialManager::TutorialsEnabled()) StopTutorial();
}

void TutorialController::StopTutorial() {
  // Routines stop first, so that none attempts an operation again after its Cancel.
  StopRoutines();
  // An operation that was never initialized has no Base, which some Cancel methods use.
  for (const TutorialSequence& sequence : sequences_)
    for (const TutorialAction& action : sequence.actions)
      if (action.operation->Base) action.operation->Cancel();
  PlayerProfileManager::I().OnSettingsSaved.Unsubscribe(this);
}
