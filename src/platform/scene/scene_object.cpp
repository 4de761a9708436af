/*
 * Keeps the tree of objects together with three states derived from it: whether an object is
 * active, its rectangle and its world transform. Activity and sizes are passed down the tree at
 * once, while transforms are only marked and are worked out when next asked for. Changes to a list
 * of children are followed by TellParent(), which raises the tree version and tells the created
 * components of the parent.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/component.h"
#include "platform/scene/world.h"

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = World::I().NewObject(std::move(name), parent);
  object.RefreshActive();
  object.TellParent();
  return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
  if (destroying_) return;
  destroying_ = true;
  // The whole subtree goes inactive while it still hangs in its place; the removal hooks come
  // after that.
  RefreshActive();
  // Taken before parent_ is cleared, since a later calculation would treat the object as a root.
  const Affine last = ToWorld();
  EndTree();
  std::erase(Siblings(), this);
  TellParent();
  parent_ = nullptr;
  // Whoever still asks where it stood gets the right answer.
  toWorld_ = last;
  moved_ = false;
}

void SceneObject::EndTree() {
  destroying_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // The flag is cleared first, so the hook runs at most once, and not at all for a component
    // that was not created.
    if (std::exchange(component.created_, false)) component.Guarded([&] { component.OnRemove(); });
  }
  for (SceneObject* child : std::vector(children_)) child->EndTree();
  for (Component* component : components_) component->EndLife();
  EndLife();
}

void SceneObject::DestroyAfter(float seconds) { World::I().DestroyAt(*this, Time::Now() + seconds); }

void SceneObject::DestroyChildren() {
  for (SceneObject* child : std::vector(children_)) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
  // This goes first, because a change of parent clears kept_.
  SetParent(nullptr);
  kept_ = true;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
  TellParent();
}

// All flags change before any hook runs, so a hook may switch objects on and off again.
void SceneObject::RefreshActive() {
  std::vector<Component*> changed;
  SpreadActive(changed);
  for (Component* component : changed) {
    // An earlier creation hook may have switched this object again, so the present flag decides.
    if (component->Object().IsActive()) {
      component->EnsureCreated();
    } else {
      component->StopRoutines();
    }
  }
  for (Component* component : changed) component->RefreshLive();
}

void SceneObject::SpreadActive(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && !destroying_ && (!parent_ || parent_->active_);
  // An unchanged flag ends the descent, as nothing below can change through it. When a parent is
  // switched on above a child whose activeSelf_ is false, the child stays inactive and its
  // descendants are not visited.
  if (active == active_) return;
  active_ = active;
  changed.insert(changed.end(), components_.begin(), components_.end());
  for (SceneObject* child : children_) child->SpreadActive(changed);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : World::I().roots_;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == parent_ || destroying_) return;
  if (parent && parent->IsInside(*this)) throw std::invalid_argument(Path() + " cannot be its own ancestor");
  if (parent && !parent->IsAlive()) return Destroy();
  const Vec2 worldPosition = WorldPosition();
  std::erase(Siblings(), this);
  // This tells the old parent, so it must come before parent_ changes; the last call tells the new
  // one.
  TellParent();
  parent_ = parent;
  kept_ = false;
  Siblings().push_back(this);
  Reshape();
  if (keepWorldPosition) SetWorldPosition(worldPosition);
  RefreshActive();
  TellParent();
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  // The index counts without the object itself: of three siblings two remain, so 5 becomes 2, the
  // end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  TellParent();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  std::vector<SceneObject*> queue = children_;
  // The search is breadth first, in a queue that grows as the loop runs. For "A/B", each A is
  // searched for a B at any depth below it; if there is none, the next A gets its turn.
  for (size_t i = 0; i < queue.size(); ++i) {
    SceneObject* object = queue[i];
    if (object->name_ == path.substr(0, slash)) {
      SceneObject* found = slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
      if (found) return found;
    }
    queue.insert(queue.end(), object->children_.begin(), object->children_.end());
  }
  return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void SceneObject::TellParent() const {
  ++World::I().treeVersion_;
  if (!parent_) return;
  for (Component* component : parent_->components_) {
    if (component->created_) component->OnChildrenChanged();
  }
}

void SceneObject::SetPosition(Vec2 position) {
  if (std::exchange(position_, position) != position) MarkMoved();
}

void SceneObject::SetRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) MarkMoved();
}

void SceneObject::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

// Whatever is below a moved object is marked too, so there is nothing to do when it already is.
void SceneObject::MarkMoved() {
  if (std::exchange(moved_, true)) return;
  for (SceneObject* child : children_) child->MarkMoved();
}

Vec2 SceneObject::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  // With a parent 200 wide, both pivots at 0.5 and both anchors at x = 1, this gives (1 - 0.5) *
  // 200 = 100, the parent's right edge seen from its pivot.
  return (glm::mix(anchorMin_, anchorMax_, pivot_) - parent_->pivot_) * parent_->rectSize_;
}

const Affine& SceneObject::ToWorld() const {
  // This cleans the ancestors too, so no unmarked object is left below a marked one, and
  // MarkMoved() can stop early.
  if (std::exchange(moved_, false)) {
    const Affine local = Affine::Of(AnchorPoint() + position_, rotation_, scale_);
    toWorld_ = parent_ ? parent_->ToWorld() * local : local;
  }
  return toWorld_;
}

void SceneObject::SetWorldPosition(Vec2 position) {
  SetPosition(parent_ ? parent_->ToWorld().Inverse() * position - AnchorPoint() : position);
}

void SceneObject::SetSize(Vec2 size) {
  if (std::exchange(size_, size) == size) return;
  Reshape();
  TellParent();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Reshape();
}

void SceneObject::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  MarkMoved();
}

void SceneObject::Reshape() {
  MarkMoved();
  // In a parent 300 wide, anchors from 0 to 1 and a size_ of -20 give 280. Anchors that coincide
  // add nothing.
  const Vec2 size = size_ + (parent_ ? parent_->rectSize_ * (anchorMax_ - anchorMin_) : Vec2(0));
  if (std::exchange(rectSize_, size) == size) return;
  // Children are sized first, so OnResized() finds the tree below up to date.
  for (SceneObject* child : children_) child->Reshape();
  for (Component* component : components_) {
    if (component->created_) component->OnResized();
  }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *owned_.emplace_back(std::move(component));
  attached.object_ = this;
  components_.push_back(&attached);
  if (!IsAlive()) attached.EndLife();
  attached.EnsureCreated();
  attached.RefreshLive();
  return attached;
}

void SceneObject::Send(std::string_view action, const Argument& argument) {
  // The loop ends early when an action ends the life of this object.
  for (size_t i = 0; i < components_.size() && IsAlive(); ++i) {
    if (const BoundAction call = Fields::FindAction(*components_[i], action))
      Guarded([&] { call(argument); });
  }
}
