#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

class GrouppedResourceObject;

// Removes the members of a group together, once each of them has been worked.
class GrouppedResourceObjectsSystem : public Component {
 public:
  // Throws when the scene has not initialized one.
  static GrouppedResourceObjectsSystem& Instance();
  void Initialize();

  void AddResourceObject(GrouppedResourceObject* resourceObject);
  // The group must exist.
  bool GroupInteractionsIsCompleted(const std::string& groupName) const;

 private:
  void OnResourceObjectInteractionCompleted(GrouppedResourceObject* resourceObject);

  std::map<std::string, std::vector<GrouppedResourceObject*>> groupsDictionary_;
};
