#pragma once

#include <memory>

#include "data/resource.h"
#include "level/level_bonus.h"
#include "tutorial/sequences/object_presets.h"

enum class TutorialOperationConditionTypes { Instant, Booster, StateObject, EnoughResources };

// Something that an action of a tutorial waits for. Once met it stays met, unless it is checked always.
class TutorialConditionBase : public TutorialEntityBase {
 public:
  virtual void Initialize() {}
  // Updates IsCompleted, and gives it.
  bool CheckCondition();

 protected:
  virtual bool NeedAlwaysCheck() const { return false; }
  virtual bool IsConditionCompleted() const = 0;
};

// {"type": "Booster", ...the fields of that kind}. "Instant" gives none.
void Read(const Data& data, std::unique_ptr<TutorialConditionBase>& condition);

// The stock and the camp cover a cost.
class TutorialEnoughResourcesCondition : public TutorialConditionBase {
  void Describe(Fields& fields) override;
  bool NeedAlwaysCheck() const override { return true; }
  bool IsConditionCompleted() const override;

  std::vector<Resource> resources_;
};

// All of some bonuses are full, or all are running.
class TutorialReadyBoosterCondition : public TutorialConditionBase {
 public:
  enum class BoosterState { Ready, Consumed };

 private:
  void Describe(Fields& fields) override;
  bool IsConditionCompleted() const override;

  BoosterState state_ = BoosterState::Ready;
  std::vector<LevelBonus::Kind> boosters_;
};

// All of some level objects are cleared, or all are open (or closed) to orders. One that is gone counts as
// both.
class TutorialStateObjectCondition : public TutorialConditionBase {
 public:
  enum class StateObject { Available, ObstacleRemoved };

 private:
  void Describe(Fields& fields) override;
  void Initialize() override { objects_.Initialize(state_ != StateObject::ObstacleRemoved); }
  bool IsConditionCompleted() const override;

  StateObject state_ = StateObject::ObstacleRemoved;
  bool isAvailable_ = false;
  UniqueObjectPreset objects_;
};
