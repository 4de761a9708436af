#pragma once

#include "tutorial/sequences/tutorial_sequence.h"

// Drives a tutorial that is written as data (see docs/tutorials.md). It takes the actions of one sequence in
// turn, comes back to those that cannot complete yet, and then goes on to the next sequence.
class TutorialController : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(base_, sequences_); }
  void OnStart() override;
  void StopTutorial();

 private:
  void InitializeRuntimeSequences();
  Routine LaunchTutorial();
  Routine Run(const TutorialSequence* sequence);
  bool TryExecuteActionCondition(const TutorialAction& action) const;
  RoutineOf<bool> TryExecuteActionOperation(const TutorialAction* action);
  void OnSettingsSaved();

  BaseTutorial* base_ = nullptr;
  std::vector<TutorialSequence> sequences_;
  const TutorialSequence* currentSequence_ = nullptr;
};
