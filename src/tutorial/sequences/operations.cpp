/*
 * Carries out the steps of a tutorial: hints, arrows, locks and waiting for orders. Read makes the
 * operation named by "type" and loads its fields; the controller sets Base, calls Initialize to
 * find targets, then calls ExecuteProcess once per attempt until IsCompleted is set. An operation
 * therefore remembers what it has already done, such as a shown hint or a placed arrow, so that a
 * further attempt does not repeat it. Where Cancel is overridden, it takes back the hint, arrow or
 * locks.
 */
#include "tutorial/sequences/operations.h"

#include "foundation/windows/window_manager.h"
#include "level/overseer_controller.h"
#include "objects/resources/normal_resource_object.h"
#include "platform/input/pointer.h"
#include "shell/dialogs/dialogs.h"
#include "tutorial/tutorial_manager.h"

using Finder = TutorialFindService;

namespace {

std::unique_ptr<TutorialOperationBase> Make(TutorialOperationTypes type) {
  using enum TutorialOperationTypes;
  switch (type) {
    case ShowHint:
      return std::make_unique<TutorialShowHintOperation>();
    case HideHint:
      return std::make_unique<TutorialHideHintOperation>();
    case MoveArrow:
      return std::make_unique<TutorialMoveArrowOperation>();
    case HideArrow:
      return std::make_unique<TutorialHideArrowOperation>();
    case LockObject:
      return std::make_unique<TutorialLockObjectOperation>();
    case UnlockObject:
      return std::make_unique<TutorialUnlockObjectOperation>();
    case CollectResource:
      break;
  }
  // CollectResource and any value outside the list end here, so the result is never null and Read
  // can load into it without a test.
  return std::make_unique<TutorialCollectResourceOperation>();
}

}  // namespace

void Read(const Data& data, std::unique_ptr<TutorialOperationBase>& operation) {
  operation = Make(data["type"].As<TutorialOperationTypes>());
  Fields::Load(data, *operation);
}

void TutorialShowHintOperation::Describe(Fields& fields) {
  TutorialOperationBase::Describe(fields);
  FIELDS(localizationId_, timeClose_, durationShow_, isSkippable_, noSkipSeconds_, skipAfter_, anchorMin_,
         anchorMax_, posY_, about_);
}

void TutorialShowHintOperation::Initialize() {
  // The things are found once, at the start, so a building that appears later near a place does
  // not replace them.
  aboutObjects_ = Finder::FindObjectsByPositions(about_);
  Base->Object().Require<ClickableScreenButton>().onClick.Subscribe(
      this, &TutorialShowHintOperation::OnClickScreen);
}

void TutorialShowHintOperation::Show() {
  const HintPlace place{anchorMin_, anchorMax_, {0, posY_}};
  // Only a hint that cannot be skipped gets a duration; a skippable one is taken down by
  // ExecuteProcess.
  if (timeClose_ && !isSkippable_) {
    Base->ShowHint(localizationId_, place, durationShow_, nullptr);
  } else {
    Base->ShowHint(localizationId_, place);
  }
  ZMT_WindowManager::I().Panel<PanelHint>().UpdateView();
  if (!isSkippable_) return;
  // With noSkipSeconds_ 2 and skipAfter_ 5, a tap counts from second 2 on and the hint goes by
  // itself at second 7.
  Base->CallAfter(noSkipSeconds_, [this] { isCanSkip_ = true; });
  Base->CallAfter(noSkipSeconds_ + skipAfter_, [this] { isSkipped_ = true; });
}

void TutorialShowHintOperation::ExecuteProcess() {
  // Tested only before the hint is shown. An empty list is ruled out first, since all_of is true
  // for it and a hint about nothing in particular would be passed over.
  if (!hintWasShowed_ && !aboutObjects_.empty() &&
      std::ranges::all_of(aboutObjects_, &BaseTutorial::AlreadyOrdered)) {
    IsCompleted = true;
    return;
  }
  if (!std::exchange(hintWasShowed_, true)) Show();
  IsCompleted = !isSkippable_ || isSkipped_;
  if (isSkippable_ && isSkipped_) BaseTutorial::HideHint();
}

void TutorialShowHintOperation::Cancel() {
  hintWasShowed_ = false;
  BaseTutorial::HideHint();
}

void TutorialHideHintOperation::ExecuteProcess() {
  BaseTutorial::HideHint();
  IsCompleted = true;
}

namespace {

// The thing that stands where an arrow points, at its feet or on it, if any does.
const BaseInObject* ThingAt(Vec2 position) {
  constexpr float kNear = 60;
  const BaseInObject* nearest = Finder::FindObjectByPosition(position);
  if (!nearest) return nullptr;
  const Vec2 offset = position - nearest->Position();
  const auto* shape = nearest->Object().Get<HitShape>();
  // An offset of (30, 40) is 50 long and counts as near; one of (0, 80) counts only when the shape
  // is hit there.
  return glm::length(offset) <= kNear || (shape && shape->Hit(offset)) ? nearest : nullptr;
}

}  // namespace

void TutorialMoveArrowOperation::Describe(Fields& fields) {
  TutorialOperationBase::Describe(fields);
  FIELDS(position_, arrowType_, arrowSide_, isDestructableObject_, useFindRuntime_, objectName_,
         findMaxDistance_, isUIArrow_, minAnchor_, maxAnchor_);
}

void TutorialMoveArrowOperation::Initialize() {
  // A target once found is kept, so a search at run time ends with its first success.
  if (targetObject_ || arrowType_ != ArrowType::TargetObject) return;
  targetObject_ = isDestructableObject_
                      ? Finder::FindResourceObjectByPosition(position_, objectName_, findMaxDistance_)
                      : Finder::FindObjectByPosition(position_);
}

void TutorialMoveArrowOperation::ExecuteProcess() {
  if (!arrowInstance_) {
    arrowInstance_ = isUIArrow_ ? Base->MoveArrowUI(position_, minAnchor_, maxAnchor_, arrowSide_)
                                : Base->MoveArrow(position_, arrowSide_);
    if (!isUIArrow_) aimed_ = ThingAt(position_);
  }
  // What is found while the level runs may come later than the arrow.
  if (targetObject_) aimed_ = targetObject_;
  if (aimed_ && Alive(arrowInstance_)) TutorialManager::I().Aim(*arrowInstance_, aimed_);
  if (arrowType_ == ArrowType::TargetObject) {
    // A destroyed target keeps its non-null pointer, so "gone" differs from "not found yet": the
    // first lets the step complete, the second keeps it waiting.
    const bool stands = Alive(targetObject_) && !targetObject_->node->IsFree && targetObject_->Clickable;
    if (!targetObject_ || stands || !Alive(arrowInstance_) || !arrowInstance_->IsActive()) return;
    Base->HideArrow(arrowInstance_);
  }
  IsCompleted = true;
}

void TutorialMoveArrowOperation::Cancel() {
  if (Alive(arrowInstance_)) arrowInstance_->Destroy();
}

void TutorialHideArrowOperation::Describe(Fields& fields) {
  TutorialOperationBase::Describe(fields);
  FIELDS(hideType_, position_);
}

void TutorialHideArrowOperation::ExecuteProcess() {
  if (hideType_ == ArrowHideType::HideAllArrows) {
    Base->HideArrows();
  } else if (hideType_ == ArrowHideType::HideLastArrow) {
    Base->HideLastArrow();
  } else {
    // With no world arrow yet there is nothing to look for.
    const TutorialManager& manager = TutorialManager::I();
    if (manager.Arrows().empty()) return;
    SceneObject* arrow = Finder::FindObjectInCanvasByPosition(*manager.canvas, position_, "Arrow");
    // Returning here leaves the step incomplete, so it is tried again until such an arrow exists.
    if (!arrow) return;
    Base->HideArrow(arrow);
  }
  IsCompleted = true;
}

void TutorialLockingOperation::Describe(Fields& fields) {
  TutorialOperationBase::Describe(fields);
  FIELDS(state_, selectedPreset_, exclusionPreset_);
}

void TutorialLockingOperation::Initialize() {
  state_ == LockState::SelectedObjects ? selectedPreset_.Initialize(true) : exclusionPreset_.Initialize();
}

void TutorialLockingOperation::ExecuteProcess() {
  if (state_ == LockState::AllObjectsExcept) {
    // Of A, B and C with B excepted, a lock operation locks A and C and unlocks B; an unlock
    // operation does the reverse.
    for (BaseInObject* object : exclusionPreset_.SelectedObjects)
      SetLocked(object, std::ranges::count(exclusionPreset_.ExceptObjects, object) ? !locks_ : locks_);
    IsCompleted = true;
  } else if (!selectedPreset_.SelectedObjects.empty()) {
    // Repeated at each attempt because goods may have joined the preset since the last one.
    // Unlocking without drop points is done after a single pass.
    for (BaseInObject* object : selectedPreset_.SelectedObjects) SetLocked(object, locks_);
    IsCompleted = selectedPreset_.IsCanComplete || (!locks_ && !selectedPreset_.UseRuntimeFind());
  }
}

void TutorialCollectResourceOperation::Describe(Fields& fields) {
  TutorialOperationBase::Describe(fields);
  FIELDS(preset_);
}

void TutorialCollectResourceOperation::Initialize() {
  if (isInitialized_) return;
  preset_.Initialize(true);
  for (BaseInObject* object : preset_.SelectedObjects) {
    if (dynamic_cast<NormalResourceObject*>(object)) continue;
    return Log::Error(
        "CollectResource operation failed,  found incorrect resource to collect with locale key: {} for "
        "operation id: {}",
        object->KeyAction, Id);
  }
  // Until there are as many objects as places, the kinds are checked again before each attempt.
  isInitialized_ = preset_.SelectedObjects.size() == preset_.FindScope().size();
  if (isInitialized_)
    Log::Info("All runtime resources were found as NormalResourceObject for operation id: {}", Id);
}

void TutorialCollectResourceOperation::ExecuteProcess() {
  // The first attempt only subscribes; later ones pass null, which erases nothing but lets
  // OnCollected notice resources that vanished without an order.
  if (std::exchange(isSubscribed_, true)) return OnCollected(nullptr);
  OverseerController::I().OnObjectAddedInOrder.Subscribe(this,
                                                         &TutorialCollectResourceOperation::OnCollected);
}

void TutorialCollectResourceOperation::OnCollected(BaseInObject* obj) {
  // Tested before the erase: when the last resource is ordered, that call removes it and the next
  // attempt completes the step.
  if (std::ranges::none_of(preset_.SelectedObjects, Alive)) {
    IsCompleted = true;
    OverseerController::I().OnObjectAddedInOrder.Unsubscribe(this);
  } else if (std::erase(preset_.SelectedObjects, obj) > 0) {
    Log::Info("Resource was collected from find pool");
  }
}
