/*
 * Progress and targets lie in two lists joined by key. Changes of progress all pass through
 * UpdateTaskSet, which stores the value, notes a completion and raises the events. The shortcuts
 * that finish tasks take the same path, so listeners hear of them as of ordinary progress.
 */
#include "level/level_task_controller.h"

#include "data/level/level.h"

void LevelTaskController::DoInit(const Level& level) {
  for (const auto& task : {level.Task1, level.Task2, level.Task3}) {
    if (!task) continue;
    targetTasks_.push_back(*task);
    // A task without this key gets a target but no progress record, so it cannot hold up
    // AllTaskDone.
    if (!task->NotFormatedKey.empty()) tasks_.emplace_back(task->NotFormatedKey, 0);
  }
  TasksInited = true;
}

const Task* LevelTaskController::TargetOf(const std::string& key) const {
  const auto found = std::ranges::find(targetTasks_, key, &Task::Key);
  return found == targetTasks_.end() ? nullptr : &*found;
}

Task* LevelTaskController::OpenTask(const std::string& key) {
  const auto found = std::ranges::find(tasks_, key, &Task::Key);
  // A completed task counts as closed, which freezes its value and keeps its events from being
  // raised again.
  return found == tasks_.end() || IsCompleted(key) ? nullptr : &*found;
}

bool LevelTaskController::Reached(const Task& task) const {
  const Task* target = TargetOf(task.Key);
  return target && task.Value >= target->Value;
}

void LevelTaskController::UpdateTask(const std::string& key, int increaseValue) {
  if (const Task* task = OpenTask(key)) UpdateTaskSet(key, task->Value + increaseValue);
}

void LevelTaskController::UpdateTaskSet(const std::string& key, int currentValue) {
  Task* task = OpenTask(key);
  if (!task) return;
  task->Value = currentValue;
  const bool complete = Reached(*task);
  // Noted before the events, so a handler that updates the same key finds the task closed.
  if (complete) completedTasks_.insert(key);
  OnTaskUpdated(*task);
  if (complete) OnTaskComplete(*task);
}

bool LevelTaskController::AllTaskDone() const {
  // True as well when there are no progress records.
  return std::ranges::all_of(tasks_, [this](const Task& task) { return Reached(task); });
}

void LevelTaskController::Complete(const Task& task) {
  // Feeds the target in as the new value: a task at 3 of 5 jumps to 5 and completes.
  if (const Task* target = TargetOf(task.Key)) UpdateTaskSet(task.Key, target->Value);
}

void LevelTaskController::DoFirstTask() {
  const auto open = std::ranges::find_if(tasks_, [this](const Task& task) { return !IsCompleted(task.Key); });
  if (open != tasks_.end()) Complete(*open);
}

void LevelTaskController::DoAllTasks() {
  for (const Task& task : tasks_) Complete(task);
}
