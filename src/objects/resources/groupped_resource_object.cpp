/*
 * Finishes one member of a group while its road stays blocked. Complete pays out, locks the member
 * and raises InteractionCompleted; the node is freed only in DestroyObject.
 */
#include "objects/resources/groupped_resource_object.h"

#include "level/groupped_resource_objects_system.h"

void GrouppedResourceObject::Describe(Fields& fields) {
  NormalResourceObject::Describe(fields);
  FIELDS(GroupName);
  OPTIONAL_FIELDS(afterInteractionState_);
}

void GrouppedResourceObject::OnCreate() {
  NormalResourceObject::OnCreate();
  GrouppedResourceObjectsSystem::Instance().AddResourceObject(this);
  if (afterInteractionState_) afterInteractionState_->SetActive(false);
}

void GrouppedResourceObject::Complete(const Handover& callback) {
  Reward();
  callback(Resources);
  ReportTaskUnlessGathered();
  DisablePin();
  ResetWork();
  Clickable = Available = false;
  if (afterInteractionState_) {
    // The member's own picture gives way to the worked state; without such a state it keeps its
    // look.
    SetSprite({});
    afterInteractionState_->SetActive(true);
  }
  // Set before the event, so that listeners already see this member as done.
  InteractionIsCompleted = true;
  InteractionCompleted(this);
}

void GrouppedResourceObject::DestroyObject() {
  node->IsFree = true;
  PlayOnEndUse();
  Object().Destroy();
  OnDestroyed(node);
}
