/*
 * Runs the components' hooks and keeps the lists behind them. A component waits in the start list
 * until RunStarts has called its OnStart, then stands in one list for each phase it wants.
 * RunPhase empties the start list first, so no phase hook comes before OnStart. Destroyed objects
 * stay in memory until FreeDestroyed, which is why raw pointers in these lists can still be asked
 * whether they are alive.
 */
#include "platform/scene/world.h"

namespace {

// Indexed by the number of the phase, so the order here must be that of Phase.
constexpr std::array<void (Component::*)(), kPhaseCount> kHooks = {
    &Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnAnimate, &Component::OnLateUpdate,
    &Component::OnLayout};

// Depth first, and an inactive object hides its whole subtree. After a match the rest of the path
// is looked for at any depth below, so "A/B" also finds a B under A/X.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view path) {
  const size_t slash = path.find('/');
  for (SceneObject* object : objects) {
    if (!object->IsActive()) continue;
    SceneObject* found = nullptr;
    if (object->Name() == path.substr(0, slash)) {
      found =
          slash == std::string_view::npos ? object : FindActive(object->Children(), path.substr(slash + 1));
    }
    // The path may start at any depth, so the whole of it is tried again below this object.
    if (!found) found = FindActive(object->Children(), path);
    if (found) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject* World::Find(std::string_view path) const { return FindActive(roots_, path); }

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
  // The vector owns objects through pointers, so this reference stays good when the vector grows.
  SceneObject& object = *objects_.emplace_back(new SceneObject);
  object.name_ = std::move(name);
  object.parent_ = parent;
  object.Siblings().push_back(&object);
  // What is made below a destroyed object never comes to life.
  if (parent && !parent->IsAlive()) object.EndTree();
  return object;
}

void World::List(Component& component) {
  if (!component.started_) return starting_.push_back(&component);
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    // Only phases that are wanted but not yet listed are added: with 0110 wanted and 0010 listed,
    // just the list of phase 2 grows. A second entry would run the hook twice in a frame.
    if (component.wantedPhases_ & ~component.listedPhases_ & (1 << phase))
      phases_[phase].push_back(&component);
  }
  component.listedPhases_ |= component.wantedPhases_;
}

// The lists are walked by index, because a hook may add to them.
void World::RunStarts() {
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component& component = *starting_[i];
    // A component can be in the list twice; the exchange lets only its first entry through. One
    // that is not live is dropped with started_ untouched, so it can be listed and started later.
    if (!component.live_ || std::exchange(component.started_, true)) continue;
    // Needs started_ to be set already, or the component would go back into the list being walked.
    List(component);
    component.Guarded([&] { component.OnStart(); });
  }
  starting_.clear();
}

void World::RunPhase(Phase phase) {
  RunStarts();
  const int index = static_cast<int>(phase);
  const int bit = 1 << index;
  std::vector<Component*>& listed = phases_[index];
  size_t kept = 0;
  for (size_t i = 0; i < listed.size(); ++i) {
    Component* component = listed[i];
    if (!component->live_ || !(component->wantedPhases_ & bit)) {
      // With the bit cleared, List can add the component again when it next wants the phase.
      component->listedPhases_ &= static_cast<uint8_t>(~bit);
      continue;
    }
    // Closes gaps while walking: if B drops out of A, B, C, then C moves to slot 1 and the list is
    // cut to 2. Entries that hooks append are reached in the same pass.
    listed[kept++] = component;
    try {
      (component->*kHooks[index])();
    } catch (const std::exception& error) {
      Component::Report(component, error);
    }
  }
  listed.resize(kept);
}

void World::RunDelayedRemovals() {
  for (size_t i = 0; i < removals_.size(); ++i) {
    if (removals_[i].second <= Time::Now()) removals_[i].first->Destroy();
  }
  // Also drops entries whose object was destroyed by other means before its time.
  std::erase_if(removals_, [](const auto& removal) { return !removal.first->IsAlive(); });
}

void World::EndScene() {
  DestroyRoots(false);
  FreeDestroyed();
}

void World::EndRun() {
  // Scene objects go first, so their removal hooks still find the kept ones. The second pass also
  // takes whatever the hooks of the first have made at the root.
  DestroyRoots(false);
  DestroyRoots(true);
  Service<RoutineScheduler>().StopAll();
  FreeDestroyed();
}

// A removal hook may make new objects, so this goes on until none is left.
void World::DestroyRoots(bool keptToo) {
  const auto doomed = [keptToo](const SceneObject* root) { return keptToo || !root->kept_; };
  // Searches from the start each time, because destroying a root changes the list and would leave
  // an old iterator invalid.
  for (auto next = std::ranges::find_if(roots_, doomed); next != roots_.end();
       next = std::ranges::find_if(roots_, doomed)) {
    (*next)->Destroy();
  }
}

void World::FreeDestroyed() {
  const auto dead = [](const auto& owner) { return !owner->IsAlive(); };
  std::erase_if(starting_, dead);
  for (std::vector<Component*>& listed : phases_) std::erase_if(listed, dead);
  std::erase_if(removals_, [](const auto& removal) { return !removal.first->IsAlive(); });
  // Must come last: the tests above read the objects that this frees.
  std::erase_if(objects_, dead);
}
