/*
 * Collects objects by GroupName and destroys a whole group when its last unfinished member reports
 * completion. The scene's system must run Initialize() before Instance() can hand it out. Each
 * object is listened to from its registration until its first report.
 */
#include "level/groupped_resource_objects_system.h"

#include "objects/resources/groupped_resource_object.h"

namespace {

struct Current {
  Weak<GrouppedResourceObjectsSystem> system;
};

}  // namespace

GrouppedResourceObjectsSystem& GrouppedResourceObjectsSystem::Instance() {
  if (!Service<Current>().system) throw std::logic_error("this scene keeps no groups of objects");
  return *Service<Current>().system;
}

void GrouppedResourceObjectsSystem::Initialize() { Service<Current>().system = this; }

void GrouppedResourceObjectsSystem::AddResourceObject(GrouppedResourceObject* resourceObject) {
  auto& group = groupsDictionary_[resourceObject->GroupName];
  // Registering an object again has no effect; otherwise it would be listed and subscribed twice.
  if (std::ranges::count(group, resourceObject)) return;
  group.push_back(resourceObject);
  resourceObject->InteractionCompleted.Subscribe(
      this, &GrouppedResourceObjectsSystem::OnResourceObjectInteractionCompleted);
}

bool GrouppedResourceObjectsSystem::GroupInteractionsIsCompleted(const std::string& groupName) const {
  // at() throws for a name that has no group, which includes a group already removed.
  return std::ranges::all_of(groupsDictionary_.at(groupName),
                             &GrouppedResourceObject::InteractionIsCompleted);
}

void GrouppedResourceObjectsSystem::OnResourceObjectInteractionCompleted(
    GrouppedResourceObject* resourceObject) {
  resourceObject->InteractionCompleted.Unsubscribe(this);
  if (!GroupInteractionsIsCompleted(resourceObject->GroupName)) return;
  // The group leaves the map before its members are destroyed, so the loop runs over a list that
  // nothing reached through the map can change.
  const auto group = groupsDictionary_.extract(resourceObject->GroupName);
  for (GrouppedResourceObject* member : group.mapped()) member->DestroyObject();
}
