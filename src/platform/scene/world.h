#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

// Owns all scene objects, and calls the hooks of their components.
class World {
 public:
  static World& I() { return Service<World>(); }

  const std::vector<SceneObject*>& Roots() const { return roots_; }
  // Grows whenever an object is added, removed, reordered, resized or switched on or off.
  uint64_t TreeVersion() const { return treeVersion_; }

  // The first active object of that name or path ("A/B"), or null.
  SceneObject* Find(std::string_view path) const;
  // The components of a type on active objects. These walk the whole scene: not for every frame.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (const SceneObject* root : roots_) root->CollectBelow(all);
    std::erase_if(all, [](T* found) { return !dynamic_cast<Component*>(found)->Object().IsActive(); });
    return all;
  }
  template <class T>
  T* FindFirst() const {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  // The steps of a frame, for the engine.
  void RunStarts();
  void RunPhase(Phase phase);
  void RunDelayedRemovals();
  // Destroys and frees the objects of the scene. Never call it from a hook, a handler or a routine.
  void EndScene();
  // The same for the objects that are kept across scenes too.
  void EndRun();

 private:
  friend class Component;
  friend class SceneObject;
  friend class TreeBuilder;

  SceneObject& NewObject(std::string name, SceneObject* parent);
  void List(Component& component);
  void DestroyAt(SceneObject& object, double time) { removals_.emplace_back(&object, time); }
  void DestroyRoots(bool keptToo);
  void FreeDestroyed();

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Component*> starting_;
  std::array<std::vector<Component*>, kPhaseCount> phases_;
  std::vector<std::pair<SceneObject*, double>> removals_;
  uint64_t treeVersion_ = 0;
};
