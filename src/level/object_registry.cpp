/*
 * Keeps the level's objects in a list of slots, with a map from node to slot, and answers searches
 * over them. Most searches are chains of filters: they take a copy of the list, drop what fails a
 * test and return the rest or its first entry. Those with a position sort by distance before they
 * filter by kind, so the first entry left is the nearest. A search for one object gives null when
 * nothing fits.
 */
#include "level/object_registry.h"

#include "objects/buildings/port_object.h"
#include "objects/buildings/production_build_object.h"
#include "objects/buildings/resources_drop_point.h"
#include "objects/creatures/enemy_object.h"
#include "objects/resources/bush_object.h"
#include "objects/trade/market_place_object.h"

namespace {

using List = ObjectRegistry::List;

template <class Test>
List Where(List objects, Test test) {
  // The list arrives by value, so filtering leaves the caller's list alone and keeps the order.
  std::erase_if(objects, [&](BaseInObject* object) { return !test(object); });
  return objects;
}

BaseInObject* First(const List& objects) { return objects.empty() ? nullptr : objects.front(); }

template <class... Kind>
bool Is(const BaseInObject* object) {
  // True if the object is of at least one of the kinds; null is of none.
  return (dynamic_cast<const Kind*>(object) || ...);
}

List Named(const List& objects, std::string_view namePart) {
  const std::string part = LowerCase(namePart);
  return Where(objects, [&](BaseInObject* object) {
    // Case is ignored on both sides, and an empty part matches every name.
    return LowerCase(object->Object().Name()).find(part) != std::string::npos;
  });
}

bool Holds(const std::vector<Resource>& resources, Resource::Types type) {
  return std::ranges::count(resources, type, &Resource::Type) > 0;
}

bool CanBeGathered(const BaseInObject* object, Resource::Types type) {
  const auto* resource = dynamic_cast<const NormalResourceObject*>(object);
  const auto* bush = dynamic_cast<const BushObject*>(object);
  // A bush must be ripe as well as hold the resource; other resource objects need only hold it.
  return resource && Holds(resource->Resources, type) && (!bush || bush->IsRiped());
}

}  // namespace

void ObjectRegistry::AddObject(BaseInObject* object) {
  // The current size is the index that the new slot will get. If the node is already known,
  // emplace changes nothing and the new object takes over the old slot, so a replaced building
  // keeps its place in the order.
  const auto [place, isNew] = places_.emplace(object->node, objects_.size());
  if (isNew) objects_.emplace_back();
  objects_[place->second] = object;
}

BaseInObject* ObjectRegistry::GetObject(const std::string& objectID) const {
  const auto found = ObjectsOnID.find(objectID);
  // This map is separate from the slots: AddObject does not fill it.
  return found == ObjectsOnID.end() ? nullptr : found->second;
}

BaseInObject* ObjectRegistry::GetObject(const Node* node) const {
  const auto found = places_.find(node);
  return found == places_.end() ? nullptr : objects_[found->second];
}

// A node without an object gives null, and so false.
bool ObjectRegistry::IsPort(const Node* node) const { return Is<PortObject>(GetObject(node)); }

List ObjectRegistry::GetObjects(const NodePath& nodes) const {
  List objects;
  // Nodes without an object are passed over, so the result can be shorter than the path and its
  // indexes need not match.
  for (const Node* node : nodes)
    if (BaseInObject* object = GetObject(node)) objects.push_back(object);
  return objects;
}

// Slots are not removed when an object dies, so dead ones are filtered out here.
List ObjectRegistry::GetAllObjects() const { return Where(objects_, Alive); }

BaseInObject* ObjectRegistry::GetObjectOnNamePart(std::string_view namePart) const {
  return First(Named(GetAllObjects(), namePart));
}

List ObjectRegistry::GetNearestObjects(Vec2 position, std::string_view namePart, float maxDistance) const {
  const auto distance = [&](BaseInObject* object) {
    return glm::distance(object->Object().Position(), position);
  };
  List objects = Where(Named(GetAllObjects(), namePart), [&](BaseInObject* object) {
    // A limit of 0 or less means no limit; an object exactly at the limit still counts.
    return maxDistance <= 0 || distance(object) <= maxDistance;
  });
  // A multimap keeps objects that are equally far away, in the order of their slots; a plain map
  // would lose all but one.
  std::multimap<float, BaseInObject*> byDistance;
  for (BaseInObject* object : objects) byDistance.emplace(distance(object), object);
  // Overwrites the list in place, which fits because both hold the same number of objects.
  std::ranges::transform(byDistance, objects.begin(), [](const auto& entry) { return entry.second; });
  return objects;
}

BaseInObject* ObjectRegistry::GetNearestObject(Vec2 position, std::string_view namePart,
                                               const List& exceptions) const {
  // Searches without a distance limit, then drops the exceptions, so the next nearest object takes
  // their place.
  return First(Where(GetNearestObjects(position, namePart),
                     [&](BaseInObject* object) { return std::ranges::count(exceptions, object) == 0; }));
}

BaseInObject* ObjectRegistry::GetAnyObject(Vec2 position, std::string_view namePart,
                                           float maxDistance) const {
  return First(GetNearestObjects(position, namePart, maxDistance));
}

BaseInObject* ObjectRegistry::GetResourcesDropPointObject(Vec2 position, std::string_view namePart,
                                                          float maxDistance) const {
  return First(Where(GetNearestObjects(position, namePart, maxDistance), Is<ResourcesDropPoint>));
}

BaseInObject* ObjectRegistry::GetResourceObject(Vec2 position, std::string_view namePart,
                                                float maxDistance) const {
  // Enemies count as a source here, but not in GetAllResourceObjects.
  return First(
      Where(GetNearestObjects(position, namePart, maxDistance), Is<EnemyObject, NormalResourceObject>));
}

List ObjectRegistry::GetAllResourceObjects(Vec2 position, std::string_view namePart,
                                           float maxDistance) const {
  return Where(GetNearestObjects(position, namePart, maxDistance), Is<NormalResourceObject>);
}

BaseInObject* ObjectRegistry::GetResourceObject(Resource::Types resourceType) const {
  // No position is involved: the first match in slot order wins, however far away it is.
  return First(
      Where(GetAllObjects(), [&](BaseInObject* object) { return CanBeGathered(object, resourceType); }));
}

List ObjectRegistry::GetObjectsWithResource(Resource::Types resourceType) const {
  return Where(GetAllObjects(), [&](BaseInObject* object) {
    // A producer is judged in this branch alone, and one at Upgrade 0 supplies nothing yet.
    // Markets are judged by their own resources, and whatever remains by whether it can be
    // gathered now.
    if (const auto* producer = dynamic_cast<ProductionBuildObject*>(object))
      return producer->Upgrade > 0 && Holds(producer->DropResources, resourceType);
    if (const auto* market = dynamic_cast<MarketPlaceObject*>(object))
      return Holds(market->Resources, resourceType);
    return CanBeGathered(object, resourceType);
  });
}

List ObjectRegistry::GetObjectsOnActionKey(std::string_view actionKey) const {
  // The whole key must match, case included, unlike the search by start below.
  return Where(objects_, [&](BaseInObject* object) { return object->KeyAction == actionKey; });
}

List ObjectRegistry::GetObjectsOnStartWithActionKey(std::string_view startWithActionKey) const {
  // Lowered once, outside the loop. A start of "act_build_farm" finds both "act_build_farm01" and
  // "act_build_farm02".
  const std::string start = LowerCase(startWithActionKey);
  return Where(objects_,
               [&](BaseInObject* object) { return LowerCase(object->KeyAction).starts_with(start); });
}
