/*
 * Builds the conditions of a tutorial from data and answers whether each is met. Read picks the
 * class by "type" and loads its fields; afterwards CheckCondition asks the class's own
 * IsConditionCompleted and stores the answer in IsCompleted, which the controller also reads
 * directly. The state being tested lives in GameManager and in the level objects.
 */
#include "tutorial/sequences/conditions.h"

#include "level/game_manager.h"
#include "objects/base_in_object.h"

namespace {

std::unique_ptr<TutorialConditionBase> Make(TutorialOperationConditionTypes type) {
  using enum TutorialOperationConditionTypes;
  switch (type) {
    case Booster:
      return std::make_unique<TutorialReadyBoosterCondition>();
    case StateObject:
      return std::make_unique<TutorialStateObjectCondition>();
    case EnoughResources:
      return std::make_unique<TutorialEnoughResourcesCondition>();
    case Instant:
      break;
  }
  return nullptr;
}

}  // namespace

void Read(const Data& data, std::unique_ptr<TutorialConditionBase>& condition) {
  condition = Make(data["type"].As<TutorialOperationConditionTypes>());
  if (condition) Fields::Load(data, *condition);
}

bool TutorialConditionBase::CheckCondition() {
  // A met condition is not asked again, so a booster spent after it was full still counts; the
  // resource cost is asked anew at each check and can turn unmet.
  if (NeedAlwaysCheck() || !IsCompleted) IsCompleted = IsConditionCompleted();
  return IsCompleted;
}

void TutorialEnoughResourcesCondition::Describe(Fields& fields) {
  TutorialConditionBase::Describe(fields);
  FIELDS(resources_);
}

bool TutorialEnoughResourcesCondition::IsConditionCompleted() const {
  return GameManager::I().RequiredResourcesExist(resources_);
}

void TutorialReadyBoosterCondition::Describe(Fields& fields) {
  TutorialConditionBase::Describe(fields);
  FIELDS(state_, boosters_);
}

bool TutorialReadyBoosterCondition::IsConditionCompleted() const {
  return std::ranges::all_of(boosters_, [this](LevelBonus::Kind kind) {
    const LevelBonus& bonus = GameManager::I().Bonus(kind);
    // A bonus whose Need is zero never counts as ready.
    return state_ == BoosterState::Ready ? bonus.Need && bonus.CanActivate() : bonus.IsActive();
  });
}

void TutorialStateObjectCondition::Describe(Fields& fields) {
  TutorialConditionBase::Describe(fields);
  FIELDS(state_, isAvailable_, objects_);
}

bool TutorialStateObjectCondition::IsConditionCompleted() const {
  return std::ranges::all_of(objects_.SelectedObjects, [this](const BaseInObject* object) {
    if (!Alive(object)) return true;
    if (state_ == StateObject::ObstacleRemoved)
      return object->node->IsFree || !object->Clickable || object->OrderCounts > 1;
    // Either match is enough: a free node whose object has Available false meets both settings of
    // isAvailable_.
    return object->node->IsFree == isAvailable_ || object->Available == isAvailable_;
  });
}
