#pragma once

#include "objects/resources/normal_resource_object.h"

// A member of a group that blocks its roads until every member has been worked.
class GrouppedResourceObject : public NormalResourceObject {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  bool CanBeUsed() const override { return !InteractionIsCompleted; }
  void DestroyObject();

  std::string GroupName;
  bool InteractionIsCompleted = false;
  Event<GrouppedResourceObject*> InteractionCompleted;

 private:
  void Complete(const Handover& callback) override;

  SceneObject* afterInteractionState_ = nullptr;
};
