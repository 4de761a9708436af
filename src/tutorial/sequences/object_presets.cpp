/*
 * Turns places written in data into lists of level objects for the operations and conditions that
 * act on them. UniqueObjectPreset is filled over repeated calls, as goods land on drop points,
 * until IsCanComplete is set; ExclusionObjectPreset takes the whole level and, beside it, the
 * exceptions.
 */
#include "tutorial/sequences/object_presets.h"

#include "level/game_manager.h"
#include "objects/buildings/resources_drop_point.h"

using Finder = TutorialFindService;

// Goods found by one call join SelectedObjects at the start of the next.
void UniqueObjectPreset::Initialize(bool findResource) {
  for (BaseInObject* item : RuntimeObjects)
    if (Alive(item) && !std::ranges::count(SelectedObjects, item)) SelectedObjects.push_back(item);
  if (IsCanComplete) return;

  // The pointer is kept because a new search by place could give a neighbour once the object is
  // gone.
  if (!completeObjectInstance_) completeObjectInstance_ = Finder::FindObjectByPosition(completeObject_);
  if (UseRuntimeFind()) {
    FillRuntimeObjects();
    // With three drop points and the second empty, only one good is found and 1 is not 3; once all
    // had goods at the same time, the flag stays set.
    IsInitialized = IsInitialized || RuntimeObjects.size() == runtimeObjects_.size();
    IsCanComplete = IsInitialized && !Alive(completeObjectInstance_);
  }

  if (selectedObjects_.empty() || std::exchange(isInitializedSelectedObjects_, true)) return;
  const Finder::Objects found = findResource
                                    ? Finder::FindResourceObjectsByPositions(selectedObjects_)
                                    : Finder::FindProductionBuildObjectsByPositions(selectedObjects_);
  SelectedObjects.insert(SelectedObjects.end(), found.begin(), found.end());
  // The one search for selected places puts completion off to a later call.
  IsInitialized = IsCanComplete = false;
}

void UniqueObjectPreset::FillRuntimeObjects() {
  RuntimeObjects.clear();
  for (const auto& [position, findMaxDistance] : runtimeObjects_) {
    const ResourcesDropPoint* spot =
        Finder::FindResourcesDropPointObjectByPosition(position, findMaxDistance);
    if (!spot)
      throw DataError(fmt::format("the tutorial finds no drop point at {},{}", position.x, position.y));
    if (spot->IsEmpty()) return;
    RuntimeObjects.push_back(spot->ResourceObject);
  }
}

void ExclusionObjectPreset::Initialize() {
  if (isInitialized_) return;
  const auto find =
      includeFactories_ ? Finder::FindObjectsByPositions : Finder::FindResourceObjectsByPositions;
  SelectedObjects = GameManager::I().GetAllObjects();
  if (!includeFactories_) {
    Finder::Places places;
    for (const BaseInObject* object : SelectedObjects) places.push_back(object->Position());
    SelectedObjects = find(places);
  }
  ExceptObjects = find(exceptObjects_);
  isInitialized_ = !exceptObjects_.empty();
}
