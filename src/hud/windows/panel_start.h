#pragma once

#include <optional>
#include <string>

#include "data/level/task.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/component.h"

class Image;
class Text;

// One task in the start window.
class TaskBlock : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetText(std::string value);
  void SetIcon(const Sprite& value);

 private:
  Text* text = nullptr;
  Image* icon = nullptr;
};

// A panel that holds the level paused for as long as it is shown.
class PausingPanel : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// The window that tells the tasks before play.
class PanelStart : public PausingPanel {
 public:
  void Describe(Fields& fields) override;
  void Init(int levelNumber, const std::optional<Task>& task1, const std::optional<Task>& task2,
            const std::optional<Task>& task3);
  void Ok();

 private:
  static void ApplyTask(TaskBlock& taskUI, const std::optional<Task>& task);

  Text* levelText = nullptr;
  TaskBlock* taskBlock1 = nullptr;
  TaskBlock* taskBlock2 = nullptr;
  TaskBlock* taskBlock3 = nullptr;
};
