/*
 * Shows the number of the level and up to three tasks before play, and keeps the level paused
 * meanwhile through PausingPanel. Init fills the blocks by way of ApplyTask, and Ok closes the
 * window and then tells GameManager.
 */
#include "hud/windows/panel_start.h"

#include "data/text/localization_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/windows/window_manager.h"
#include "hud/task_captions.h"
#include "level/game_manager.h"
#include "platform/ui/text.h"

void TaskBlock::Describe(Fields& fields) { FIELDS(text, icon); }
void TaskBlock::SetText(std::string value) { text->text = std::move(value); }

void TaskBlock::SetIcon(const Sprite& value) {
  icon->sprite = value;
  // An empty sprite switches the image off, so that no blank picture is drawn.
  icon->SetEnabled(static_cast<bool>(value));
}

void PausingPanel::OnEnable() { GameManager::I().SetIsPause(true); }

void PausingPanel::OnDisable() {
  // During teardown the manager may be gone before the panel is disabled.
  if (GameManager::Inited()) GameManager::I().SetIsPause(false);
}

void PanelStart::Describe(Fields& fields) {
  FIELDS(levelText, taskBlock1, taskBlock2, taskBlock3);
  ACTION(Ok);
}

void PanelStart::Init(int levelNumber, const std::optional<Task>& task1, const std::optional<Task>& task2,
                      const std::optional<Task>& task3) {
  levelText->text = LocalizationManager::Format("gui_lbl_level_number", levelNumber);
  ApplyTask(*taskBlock1, task1);
  ApplyTask(*taskBlock2, task2);
  ApplyTask(*taskBlock3, task3);
}

void PanelStart::ApplyTask(TaskBlock& taskUI, const std::optional<Task>& task) {
  // A missing task and one with an empty key are treated alike: the block is hidden and left
  // unfilled.
  const bool used = task && !task->Key.empty();
  taskUI.Object().SetActive(used);
  if (!used) return;
  // The icon follows the plain Key even for a variant, whereas the text below uses the variant's
  // own key.
  taskUI.SetIcon(ResourceManager::I().GetTaskIconSprite(TaskCaptions::KeyOfAction(task->Key)));
  taskUI.SetText(TaskCaptions::Line(TaskCaptions::Key(*task), std::to_string(task->Value)));
}

void PanelStart::Ok() {
  ZMT_WindowManager::I().Close("PanelStart", [] { GameManager::I().OnPanelStartOkClicked(); });
}
