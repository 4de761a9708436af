#pragma once

#include "objects/buildings/build_object.h"

// A jetty where characters board a boat or land. Each out-point on the water belongs to the work point of
// the same index.
class PortObject : public PassageBuilding {
 public:
  PortObject() : PassageBuilding("PortKey") {}
  void Link() override;

  Node* GetNearOutPoint(Vec2 pos) const;
  void EquipBoat(BaseCharacter* character, Vec2 nextNodePos, const Node* nextNode) const;
  void UnequipBoat(BaseCharacter* character, Vec2 nextNodePos, const Node* nextNode);
};
