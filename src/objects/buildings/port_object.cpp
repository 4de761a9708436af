/*
 * Moves characters between the jetty and the water: boarding puts them on the out-point nearest to
 * their next node, landing on a free work point. Whether they have a boat afterwards depends on
 * that next node being on the river.
 */
#include "objects/buildings/port_object.h"

#include "level/base_character.h"
#include "level/game_manager.h"
#include "objects/buildings/build_object_controller.h"

void PortObject::Link() {
  PassageBuilding::Link();
  const size_t outPoints = buildObjectController->CustomData.size();
  if (outPoints == 0) Refuse("has no out-point");
  // GetNearOutPoint uses an out-point's index on WorkPoints without a check, so this bound has to
  // hold.
  if (outPoints > WorkPoints.size()) Refuse("has more out-points than work points");
}

Node* PortObject::GetNearOutPoint(Vec2 pos) const {
  const NodePath& outPoints = buildObjectController->CustomData;
  const auto distance = [&](size_t i) { return glm::distance(WorkPoints[i]->WorldPosition(), pos); };
  // On equal distance the lower index stays.
  size_t nearest = 0;
  for (size_t i = 1; i < outPoints.size(); ++i)
    if (distance(i) < distance(nearest)) nearest = i;
  return outPoints.at(nearest);
}

void PortObject::EquipBoat(BaseCharacter* character, Vec2 nextNodePos, const Node* nextNode) const {
  character->Object().SetPosition(GetNearOutPoint(nextNodePos)->Position);
  character->SetBoatEquiped(GameManager::I().OnRiver(nextNode));
}

void PortObject::UnequipBoat(BaseCharacter* character, Vec2 nextNodePos, const Node* nextNode) {
  const SceneObject* landing = GetFirstFreePoint(nextNodePos, false);
  // With no free work point the character lands at the port's own position.
  character->Object().SetPosition(landing ? landing->WorldPosition() : Position());
  character->SetBoatEquiped(GameManager::I().OnRiver(nextNode));
}
