/*
 * Splits the key of a task at the variant mark, if it has one, into caption and action.
 */
#include "data/level/task.h"

#include "foundation/strings.h"

// Key copies the text before NotFormatedKey takes it over, as members are initialised in the order
// of their declaration.
Task::Task(std::string key, int value) : Key(key), Value(value), NotFormatedKey(std::move(key)) {
  // The parts are views into NotFormatedKey, because key has been moved from by now.
  const std::vector<std::string_view> parts = Strings::Split(NotFormatedKey, kVariantMark);
  if (parts.size() < 2) return;
  VariantKey = parts[0];
  Key = parts[1];
}
