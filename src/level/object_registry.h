#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/resource.h"
#include "level/paths/graph.h"
#include "platform/geometry.h"

class BaseInObject;

// The objects of a level by node and by id, and the ways to look for one. Entries outlive their objects.
// Lists come in the order of registration unless they are by distance; a name matches by containing the part,
// in any letter case; a `maxDistance` of 0 means any.
class ObjectRegistry {
 public:
  using List = std::vector<BaseInObject*>;

  // Takes the place of whatever was registered on the object's node.
  void AddObject(BaseInObject* object);
  BaseInObject* GetObject(const std::string& objectID) const;
  BaseInObject* GetObject(const Node* node) const;
  bool IsObject(const Node* node) const { return places_.contains(node); }
  bool IsPort(const Node* node) const;
  List GetObjects(const NodePath& nodes) const;

  // These leave out removed objects.
  List GetAllObjects() const;
  BaseInObject* GetObjectOnNamePart(std::string_view namePart) const;
  BaseInObject* GetNearestObject(Vec2 position, std::string_view namePart, const List& exceptions = {}) const;
  List GetNearestObjects(Vec2 position, std::string_view namePart, float maxDistance = 0) const;
  BaseInObject* GetAnyObject(Vec2 position, std::string_view namePart, float maxDistance) const;
  BaseInObject* GetResourcesDropPointObject(Vec2 position, std::string_view namePart,
                                            float maxDistance) const;
  BaseInObject* GetResourceObject(Vec2 position, std::string_view namePart, float maxDistance) const;
  List GetAllResourceObjects(Vec2 position, std::string_view namePart, float maxDistance) const;
  BaseInObject* GetResourceObject(Resource::Types resourceType) const;
  List GetObjectsWithResource(Resource::Types resourceType) const;

  // These do not.
  List GetObjectsOnActionKey(std::string_view actionKey) const;
  List GetObjectsOnStartWithActionKey(std::string_view startWithActionKey) const;

  std::map<std::string, BaseInObject*> ObjectsOnID;

 private:
  List objects_;
  std::unordered_map<const Node*, size_t> places_;
};
