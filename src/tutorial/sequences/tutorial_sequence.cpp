/*
 * Loads sequences and links their actions by the ids in dependencies. Loading reports an action
 * without an operation and a cycle of dependencies, which TryExecuteActionOperation, calling
 * itself for unfinished prerequisites, could follow without end.
 */
#include "tutorial/sequences/tutorial_sequence.h"

namespace {

bool DependsOnItself(const TutorialSequence& sequence, const TutorialAction& action) {
  std::set<const TutorialAction*> seen;
  // If A needs B and B needs A, the walk from A sees B, then A itself. Loops that leave out the
  // starting action still end, because a seen one is not opened twice.
  for (std::vector<const TutorialAction*> open{&action}; !open.empty();) {
    const TutorialAction* next = open.back();
    open.pop_back();
    for (const TutorialAction* earlier : sequence.PrerequisitesOf(*next))
      if (seen.insert(earlier).second) open.push_back(earlier);
  }
  return seen.contains(&action);
}

}  // namespace

void TutorialAction::Describe(Fields& fields) {
  FIELDS(operation, condition, dependencies, isAwaitable, delay);
  if (!operation) fields.Record()->Fail("an action needs an operation");
}

void TutorialSequence::Describe(Fields& fields) {
  FIELDS(actions, globalConditions);
  // Must come before the cycle test, where PrerequisitesOf reads the Id of the entries.
  std::erase(globalConditions, nullptr);
  for (const TutorialAction& action : actions)
    if (DependsOnItself(*this, action))
      fields.Record()->Fail(fmt::format("\"{}\" depends on itself", action.operation->Id));
}

std::vector<const TutorialAction*> TutorialSequence::PrerequisitesOf(const TutorialAction& action) const {
  std::vector<const TutorialAction*> prerequisites;
  for (const std::string& id : action.dependencies) {
    if (std::ranges::count(globalConditions, id, &TutorialEntityBase::Id)) continue;
    const auto found =
        std::ranges::find(actions, id, [](const TutorialAction& it) { return it.operation->Id; });
    if (found != actions.end()) prerequisites.push_back(&*found);
  }
  return prerequisites;
}
