#pragma once

#include <memory>

#include "tutorial/base_tutorial.h"
#include "tutorial/sequences/object_presets.h"

enum class TutorialOperationTypes {
  ShowHint,
  HideHint,
  MoveArrow,
  HideArrow,
  LockObject,
  UnlockObject,
  CollectResource
};

// What an action of a tutorial does. It is attempted again and again until it is completed.
class TutorialOperationBase : public TutorialEntityBase {
 public:
  // Finds its targets: when the tutorial starts, and before every attempt if UseInitializeRuntime() says so.
  virtual void Initialize() {}
  virtual bool UseInitializeRuntime() const { return false; }
  // One attempt.
  virtual void ExecuteProcess() = 0;
  virtual void Cancel() {}
  // Whether it is attempted whatever its action's conditions now say.
  virtual bool IsUnderWay() const { return false; }

  BaseTutorial* Base = nullptr;
};

// {"type": "ShowHint", ...the fields of that kind}
void Read(const Data& data, std::unique_ptr<TutorialOperationBase>& operation);

// Completes at once, unless it is skippable: then it stays for `noSkipSeconds`, and after that until a tap
// or for `skipAfter` more.
class TutorialShowHintOperation : public TutorialOperationBase {
  void Describe(Fields& fields) override;
  void Initialize() override;
  void ExecuteProcess() override;
  void Cancel() override;
  void Show();
  void OnClickScreen() { isSkipped_ = isSkipped_ || isCanSkip_; }

  std::string localizationId_;
  bool timeClose_ = false;
  float durationShow_ = BaseTutorial::kReadingTime;
  bool isSkippable_ = false;
  float noSkipSeconds_ = 0, skipAfter_ = 0;
  Vec2 anchorMin_{0.5f, 0.3f}, anchorMax_{0.5f, 0.3f};
  float posY_ = -90;
  // Where the things stand that the hint asks for. When all of them are ordered or gone by the time it would
  // show, it is passed over: obeying it would take an order back.
  TutorialFindService::Places about_;
  TutorialFindService::Objects aboutObjects_;

  bool hintWasShowed_ = false, isCanSkip_ = false, isSkipped_ = false;
};

class TutorialHideHintOperation : public TutorialOperationBase {
  void ExecuteProcess() override;
};

// A Move arrow completes at once and stays. A TargetObject arrow goes, and completes, when its target is
// cleared.
class TutorialMoveArrowOperation : public TutorialOperationBase {
 public:
  enum class ArrowType { Move, TargetObject };

 private:
  void Describe(Fields& fields) override;
  void Initialize() override;
  bool UseInitializeRuntime() const override { return useFindRuntime_; }
  void ExecuteProcess() override;
  void Cancel() override;
  bool IsUnderWay() const override { return Alive(arrowInstance_); }

  Vec2 position_{0};
  ArrowType arrowType_ = ArrowType::Move;
  ArrowSide arrowSide_ = ArrowSide::Top;
  // The target is a resource or an enemy, found by `objectName` within `findMaxDistance`.
  bool isDestructableObject_ = true;
  bool useFindRuntime_ = false;
  std::string objectName_;
  float findMaxDistance_ = 0;
  bool isUIArrow_ = false;
  Vec2 minAnchor_{0.5f, 0.3f}, maxAnchor_{0.5f, 0.3f};

  SceneObject* arrowInstance_ = nullptr;
  BaseInObject* targetObject_ = nullptr;
  // What the arrow stands at, whether or not it is the operation's target.
  const BaseInObject* aimed_ = nullptr;
};

class TutorialHideArrowOperation : public TutorialOperationBase {
 public:
  enum class ArrowHideType { HideAllArrows, HideLastArrow, HideSelectedArrow };

 private:
  void Describe(Fields& fields) override;
  void ExecuteProcess() override;

  ArrowHideType hideType_ = ArrowHideType::HideAllArrows;
  // The selected arrow is the one nearest to this.
  Vec2 position_{0};
};

// Locks or unlocks the selected objects; or does so to all objects, and the opposite to the excepted ones.
class TutorialLockingOperation : public TutorialOperationBase {
 public:
  enum class LockState { SelectedObjects, AllObjectsExcept };

 protected:
  explicit TutorialLockingOperation(bool locks) : locks_(locks) {}

 private:
  void Describe(Fields& fields) override;
  void Initialize() override;
  bool UseInitializeRuntime() const override { return selectedPreset_.UseRuntimeFind(); }
  void ExecuteProcess() override;
  void Cancel() override { Base->UnlockAll(); }
  void SetLocked(BaseInObject* object, bool locked) const {
    locked ? Base->Lock(object) : Base->Unlock(object);
  }

  bool locks_;
  LockState state_ = LockState::SelectedObjects;
  UniqueObjectPreset selectedPreset_;
  ExclusionObjectPreset exclusionPreset_;
};

// A lock on selected objects completes only with its preset, so that needs a drop point.
struct TutorialLockObjectOperation : TutorialLockingOperation {
  TutorialLockObjectOperation() : TutorialLockingOperation(true) {}
};

struct TutorialUnlockObjectOperation : TutorialLockingOperation {
  TutorialUnlockObjectOperation() : TutorialLockingOperation(false) {}
};

// Waits until each of some resources has been ordered, or is gone.
class TutorialCollectResourceOperation : public TutorialOperationBase {
  void Describe(Fields& fields) override;
  void Initialize() override;
  bool UseInitializeRuntime() const override { return true; }
  void ExecuteProcess() override;
  void OnCollected(BaseInObject* obj);

  UniqueObjectPreset preset_;
  bool isInitialized_ = false;
  bool isSubscribed_ = false;
};
