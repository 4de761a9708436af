#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/level/task.h"
#include "foundation/singleton.h"

struct Level;

// Counts the progress of the level's tasks, each of which completes once.
class LevelTaskController : public LocalSingletonBehaviour<LevelTaskController> {
 public:
  void DoInit(const Level& level);

  // A key that belongs to no open task is ignored.
  void UpdateTask(const std::string& key, int increaseValue);
  void UpdateTaskSet(const std::string& key, int currentValue);
  bool AllTaskDone() const;
  void DoFirstTask();
  void DoAllTasks();

  // The progress and the targets; records of equal key belong together.
  const std::vector<Task>& Tasks() const { return tasks_; }
  const std::vector<Task>& TargetTasks() const { return targetTasks_; }
  const Task* TargetOf(const std::string& key) const;
  bool IsCompleted(const std::string& key) const { return completedTasks_.contains(key); }

  bool TasksInited = false;
  Event<const Task&> OnTaskUpdated;
  Event<const Task&> OnTaskComplete;

 private:
  Task* OpenTask(const std::string& key);
  bool Reached(const Task& task) const;
  void Complete(const Task& task);

  std::vector<Task> targetTasks_;
  std::vector<Task> tasks_;
  std::set<std::string> completedTasks_;
};
