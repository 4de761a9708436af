/*
 * Starts a level's tutorial when GameManager reports the level as started, and lends out arrows
 * from two pools, one for the world and one for the UI. An arrow goes back to its pool simply by
 * being switched off. targets_ remembers what a world arrow was aimed at until GetFreeArrow lends
 * it again or the arrow dies; OnLateUpdate reads it to hide pointers and to end a hint.
 */
#include "tutorial/tutorial_manager.h"

#include "data/saves/player_profile_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/windows/window_manager.h"
#include "level/game_manager.h"
#include "level/overseer_controller.h"
#include "objects/base_in_object.h"
#include "platform/ui/canvas.h"
#include "shell/dialogs/dialogs.h"
#include "tutorial/base_tutorial.h"

void TutorialManager::Describe(Fields& fields) {
  FIELDS(canvas, arrowTemplate, arrowTemplateUI, arrowParent, arrowParentUI);
}

void TutorialManager::OnStart() {
  GameManager::I().OnLevelStarted.Subscribe(this, [this](int levelNumber) { LoadTutorial(levelNumber); });
}

bool TutorialManager::TutorialsEnabled() { return PlayerProfileManager::I().Settings().TutorialsEnabled(); }

void TutorialManager::LoadTutorial(int levelNumber) {
  // Level 7 asks for "Tutorial_07" and level 12 for "Tutorial_12".
  if (TutorialsEnabled()) LoadTutorial(fmt::format("{:02}", levelNumber));
}

void TutorialManager::LoadTutorial(const std::string& postfix) {
  const Template source = ResourceManager::I().GetTutorial("Tutorial_" + postfix);
  if (!source) return;
  currentTutorial =
      BaseTutorial::Required(source.Instantiate(&Object()).Get<BaseTutorial>(), "currentTutorial");
  // The callback reads the member when it runs, so currentTutorial has to be set before this call.
  currentTutorial->Attempt([this] { currentTutorial->Launch(); });
}

SceneObject& TutorialManager::GetFreeArrow() {
  SceneObject& arrow = TakeFrom(arrows, arrowTemplate, arrowParent);
  // The pointer may still be hidden for the former target, and without an entry OnLateUpdate would
  // not show it again.
  if (targets_.erase(&arrow) > 0) arrow.Find("Pointer")->SetActive(true);
  return arrow;
}

void TutorialManager::Aim(SceneObject& arrow, const BaseInObject* target) { targets_[&arrow] = target; }

void TutorialManager::OnLateUpdate() {
  std::erase_if(targets_, [](const auto& aimed) {
    const auto& [arrow, target] = aimed;
    if (!Alive(arrow)) return true;
    // Only the child is switched: an inactive arrow would count as free and be lent out again.
    arrow->Find("Pointer")->SetActive(!Alive(target) || !OverseerController::I().TapTakesBack(target));
    return false;
  });
  // A hint that asks for taps has had them once all its arrows point at what is ordered, though the workers
  // may still be busy with earlier orders.
  if (!currentTutorial || !currentTutorial->HintGoesWithOrders() ||
      !ZMT_WindowManager::I().Panel<PanelHint>().Object().IsActive())
    return;
  bool pointing = false;
  for (const auto& [arrow, target] : targets_) {
    // A switched-off arrow keeps its entry, but no longer has a say about the hint.
    if (!arrow->IsActiveSelf()) continue;
    if (!BaseTutorial::AlreadyOrdered(target)) return;
    pointing = true;
  }
  // With no active aimed arrow the hint stays.
  if (pointing) BaseTutorial::HideHint();
}

SceneObject& TutorialManager::TakeFrom(Pool& pool, const Template& source, SceneObject* parent) {
  for (SceneObject* arrow : pool)
    if (Alive(arrow) && !arrow->IsActiveSelf()) return *arrow;
  // The new arrow is inactive, so until the caller activates it the next call returns the same
  // one.
  return *pool.emplace_back(&source.InstantiateInactive(parent));
}

void TutorialManager::HideAllArrow() {
  for (const Pool* pool : {&arrows, &arrowsUI})
    for (SceneObject* arrow : *pool)
      if (Alive(arrow)) arrow->SetActive(false);
}
