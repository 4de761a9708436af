#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/fields.h"
#include "platform/scene/owner.h"

class Component;

// A named place in the tree of a scene, to which components give looks and behaviour. It has a transform
// and a rectangle, so things in the world and parts of the interface are the same kind of object.
//
// The scene owns it. After Destroy() it is out of the tree, but it and its components can be read until the
// scene ends.
class SceneObject final : public Owner {
 public:
  // An empty, active object in the current scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  // Runs the removal hooks of this object and all below it, now.
  void Destroy();
  // Destroys it at the end of the frame in which that much scaled time has passed.
  void DestroyAfter(float seconds);
  void DestroyChildren();
  // Makes it a root that scene changes leave alone.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const { return kept_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the root down, joined by slashes.
  std::string Path() const;
  std::string LogName() const override { return Path(); }
  const std::string& Layer() const { return layer_; }
  void SetLayer(std::string layer) { layer_ = std::move(layer); }

  // Deactivating disables the components below and stops their routines.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  // Whether it and all its ancestors are active.
  bool IsActive() const { return active_; }

  // The tree. Copy Children() before a loop that adds, moves or destroys any.
  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }
  // The object becomes the last child and keeps its local values, unless it is to keep its world position.
  void SetParent(SceneObject* parent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  // An index past the end means last.
  void SetSiblingIndex(int index);
  // The shallowest descendant of that name, active or not; "A/B" finds B below A. Null when there is none.
  SceneObject* Find(std::string_view path) const;
  bool IsInside(const SceneObject& ancestor) const;

  // The transform. Position() is the offset of the pivot from the anchor, which for an object in the world
  // is simply its place in its parent. Rotation is in degrees, counter-clockwise.
  Vec2 Position() const { return position_; }
  float Rotation() const { return rotation_; }
  Vec2 Scale() const { return scale_; }
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  // Below a screen canvas, "world" means the view: 1536 high, with the origin in its middle.
  const Affine& ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);

  // The rectangle. The anchors are points of the parent's rectangle, from (0, 0) at its bottom left to
  // (1, 1). Where they are apart the object stretches between them, and Size() is added to that span.
  Vec2 Size() const { return size_; }
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  void SetSize(Vec2 size);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  // The size after stretching.
  Vec2 RectSize() const { return rectSize_; }
  Rect LocalRect() const { return {-pivot_ * rectSize_, (1.0f - pivot_) * rectSize_}; }
  Rect WorldRect() const { return ToWorld() * LocalRect(); }

  // Components. T may be a base class or an interface; a search gives null when it finds none.
  const std::vector<Component*>& Components() const { return components_; }
  template <class T>
  T& Add();
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  // Throws when there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    throw DataError(Path() + " has no " + std::string(TypeName<T>()));
  }
  // These three include the object itself, and inactive objects.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }
  template <class T>
  T* GetBelow() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetBelow<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> all;
    CollectBelow(all);
    return all;
  }

  // Calls the action of that name on every component here that has one.
  void Send(std::string_view action, const Argument& argument = {});

 private:
  friend class World;
  friend class TreeBuilder;

  SceneObject() = default;
  template <class T>
  void CollectBelow(std::vector<T*>& all) const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    for (const SceneObject* child : children_) child->CollectBelow(all);
  }
  Component& Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;
  Vec2 AnchorPoint() const;
  void MarkMoved();
  void Reshape();
  void TellParent() const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& changed);
  void EndTree();

  std::string name_;
  std::string layer_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<Component*> components_;
  std::vector<std::unique_ptr<Component>> owned_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool kept_ = false;
  bool destroying_ = false;

  Vec2 position_{0};
  float rotation_ = 0;
  Vec2 scale_{1};
  Vec2 size_{0};
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 rectSize_{0};
  mutable Affine toWorld_;
  mutable bool moved_ = true;
};
