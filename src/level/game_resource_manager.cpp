/*
 * Keeps the stock as a list of entries by kind and tells whether a cost can be met from it.
 * Workers are not stock: their numbers come from the camp, while the heroes are judged either by
 * their stock entry or by whether they exist at all. Adding and taking here notify nobody, so
 * GameManager wraps both and sends the events. The checks that involve workers need a camp in the
 * level.
 */
#include "level/game_resource_manager.h"

#include "level/game_manager.h"
#include "objects/buildings/camp_object.h"

using enum Resource::Types;

namespace {

bool IsCharacter(Resource::Types type) { return type == Worker || type == Duduze || type == Vozer; }

// Asks `covered` about the total of each kind in the cost.
template <class Test>
bool AllCovered(const std::vector<Resource>& cost, Test covered) {
  return std::ranges::all_of(cost, [&](Resource entry) {
    return covered(Resource(entry.Type, GameResourceManager::GetCountResource(entry.Type, cost)));
  });
}

}  // namespace

void GameResourceManager::AddResources(const std::vector<Resource>& resources) {
  for (const Resource& added : resources) {
    // Workers are counted by the camp, so an entry here would be a second, conflicting number.
    if (added.Type == Worker) continue;
    const auto entry = std::ranges::find(Resources, added.Type, &Resource::Type);
    if (entry == Resources.end())
      Resources.push_back(added);
    else
      entry->Count += added.Count;
  }
}

void GameResourceManager::TakeResources(const std::vector<Resource>& resources) {
  for (const Resource& taken : resources) {
    const auto entry = std::ranges::find(Resources, taken.Type, &Resource::Type);
    // Skipping counts of zero or less keeps a negative cost from adding to the stock.
    if (entry == Resources.end() || taken.Count <= 0) continue;
    entry->Count -= taken.Count;
    // A stock of 3 charged with 5 ends here: the entry is removed, so no negative amount is left
    // behind.
    if (entry->Count <= 0) Resources.erase(entry);
  }
}

void GameResourceManager::SetResources(Resource::Types type, int count) {
  // Goes by the difference: from 8 to 5 it adds -3. Setting a kind to 0 leaves an entry with a
  // count of 0, and Worker is ignored by AddResources().
  AddResources({{type, count - GetCountResource(type, Resources)}});
  GameManager::I().DoResourcesChanged();
}

bool GameResourceManager::RequiredResourcesExist(const std::vector<Resource>& resources) const {
  return AllCovered(resources, [this](Resource need) {
    // Workers are measured by the camp's free places. Heroes need no case of their own, since
    // their stock entry shows whether they are idle.
    return need.Count <= (need.Type == Worker ? GameManager::I().campObject()->FreeCapacity()
                                              : GetCountResource(need.Type, Resources));
  });
}

bool GameResourceManager::RequiredResourcesExistMaxCharacters(const std::vector<Resource>& resources) const {
  return AllCovered(resources, [this](Resource need) { return RequiredResourceExistMaxCharacters(need); });
}

bool GameResourceManager::RequiredCharactersExits(const std::vector<Resource>& resources) const {
  return AllCovered(resources, [this](Resource need) {
    // Kinds other than characters pass unchecked, so a lack of wood does not fail this test.
    return !IsCharacter(need.Type) || RequiredResourceExistMaxCharacters(need);
  });
}

bool GameResourceManager::RequiredResourceExistMaxCharacters(Resource resource) const {
  switch (resource.Type) {
    case Worker:
      return resource.Count <= GameManager::I().campObject()->MaxCharacters();
    case Duduze:
      return resource.Count <= (Jason ? 1 : 0);
    // The full name is needed because the member Vozer hides the enumerator inside this class.
    case Resource::Types::Vozer:
      return resource.Count <= (Vozer ? 1 : 0);
    default:
      return resource.Count <= GetCountResource(resource.Type, Resources);
  }
}

int GameResourceManager::GetCountResource(Resource::Types type, const std::vector<Resource>& resources) {
  int count = 0;
  for (const Resource& resource : resources)
    if (resource.Type == type) count += resource.Count;
  return count;
}

std::vector<Resource> GameResourceManager::GetDeltaResource(std::vector<Resource> source,
                                                            const std::vector<Resource>& dest) {
  // The distance has no sign: 5 against 8 and 8 against 5 both give 3. Kinds found only in `dest`
  // do not appear.
  for (Resource& entry : source) entry.Count = std::abs(entry.Count - GetCountResource(entry.Type, dest));
  return source;
}

std::vector<Resource> GameResourceManager::ChangeSign(std::vector<Resource> source) {
  for (Resource& entry : source) entry.Count = -entry.Count;
  return source;
}
