#pragma once

#include <deque>
#include <vector>

#include "foundation/singleton.h"
#include "platform/scene/template.h"

// Keeps instances of templates for reuse within one scene, by their index in `prefabs`. Without a parent,
// an instance goes under the pool's own object.
class ObjectPool : public LocalSingletonBehaviour<ObjectPool> {
 public:
  void Describe(Fields& fields) override { FIELDS(prefabs); }

  // The instance that has waited longest, or a new one; null when the index names no template.
  SceneObject* GetItem(int index, SceneObject* parent = nullptr);
  // Ignores what is not handed out at the moment.
  void FreeItem(SceneObject* item, SceneObject* parent = nullptr);
  void FreeAll(int index);
  void FreeAll();
  // Makes one more free instance.
  void AddItem(int index, SceneObject* parent = nullptr);

  std::vector<Template> prefabs;

 private:
  struct Used {
    SceneObject* item;
    int index;
  };

  std::map<int, std::deque<SceneObject*>> freeItems;
  std::vector<Used> usedItems;
};
