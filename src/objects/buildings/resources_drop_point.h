#pragma once

#include "objects/resources/normal_resource_object.h"

// The spot beside a production building where its items land. It takes no orders and blocks no road.
class ResourcesDropPoint : public BaseInObject {
 public:
  void OnCreate() override;
  bool CanBeUsed() const override { return false; }

  bool IsEmpty() const { return !Alive(ResourceObject); }
  void Drop(const ResourceList& resources, Vec2 producer);

  ResourceList TargetResources;
  // The latest item.
  NormalResourceObject* ResourceObject = nullptr;

 private:
  static Routine MoveToPoint(NormalResourceObject* item, Vec2 from, Vec2 to);

  Node* resouceObjectNode_ = nullptr;
};
