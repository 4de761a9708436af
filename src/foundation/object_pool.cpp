/*
 * Moves instances between a queue of free ones per template index and one list of those handed
 * out. FreeItem uses the index noted by GetItem to find the queue to return to.
 */
#include "foundation/object_pool.h"

void ObjectPool::AddItem(int index, SceneObject* parent) {
  if (index < 0 || index >= std::ssize(prefabs) || !prefabs[index]) return;
  freeItems[index].push_back(&prefabs[index].InstantiateInactive(parent ? parent : &Object()));
}

SceneObject* ObjectPool::GetItem(int index, SceneObject* parent) {
  std::deque<SceneObject*>& waiting = freeItems[index];
  if (waiting.empty()) AddItem(index, parent);
  // Still empty when AddItem refused the index or the template.
  if (waiting.empty()) return nullptr;
  SceneObject* item = waiting.front();
  waiting.pop_front();
  usedItems.push_back({item, index});
  item->SetActive(true);
  if (parent) item->SetParent(parent, /*keepWorldPosition=*/true);
  return item;
}

void ObjectPool::FreeItem(SceneObject* item, SceneObject* parent) {
  const auto used = std::ranges::find(usedItems, item, &Used::item);
  if (used == usedItems.end()) return;
  // Read before the erase, which invalidates `used`.
  const int index = used->index;
  usedItems.erase(used);
  // A destroyed instance leaves the list but is not queued again.
  if (!Alive(item)) return;
  item->SetParent(parent ? parent : &Object(), /*keepWorldPosition=*/true);
  item->SetActive(false);
  freeItems[index].push_back(item);
}

void ObjectPool::FreeAll(int index) {
  // Walks a copy, because FreeItem erases from usedItems.
  for (const Used& used : std::vector(usedItems)) {
    if (used.index == index) FreeItem(used.item);
  }
}

void ObjectPool::FreeAll() {
  while (!usedItems.empty()) FreeItem(usedItems.front().item);
}
