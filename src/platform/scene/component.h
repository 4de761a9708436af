#pragma once

#include <cstdint>

#include "platform/log.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

// The hooks that come every frame, in their order.
enum class Phase : uint8_t { FixedUpdate, Update, Animate, LateUpdate, Layout };
inline constexpr int kPhaseCount = 5;

// A piece of looks or behaviour on a scene object. It overrides the hooks it needs, and pays only for those.
// A constructor runs before the component has an object or its fields, so set-up belongs in OnCreate().
class Component : public Owner {
 public:
  SceneObject& Object() const { return *object_; }
  std::string LogName() const override { return object_->Path(); }

  // A disabled component gets no frame hooks, but its routines go on. In content: "enabled": false.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Whether it is enabled and its object is active.
  bool IsLive() const { return live_; }

  // Runs the routine to its first wait. It stops when the object is deactivated or destroyed, and does not
  // start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();
  // Calls `call` after `delay` scaled seconds, and then every `interval` if one is given.
  RoutineHandle CallAfter(float delay, std::function<void()> call, float interval = 0);

  // Lists the fields and actions: see fields.h.
  virtual void Describe(Fields&) {}

  // Once, when the object is first active. All fields and references are set, but other components may not
  // have had their OnCreate() yet.
  virtual void OnCreate() {}
  // Whenever it becomes live, after OnCreate() of everything that became active with it.
  virtual void OnEnable() {}
  // Once, before the first frame hook, when the code that made it has returned.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnAnimate() {}
  virtual void OnLateUpdate() {}
  virtual void OnLayout() {}
  virtual void OnDisable() {}
  // When it is destroyed, or its scene or the run ends; only if it was created. Free what is heavy here.
  virtual void OnRemove() {}
  // The object's rectangle has a new size.
  virtual void OnResized() {}
  // A child came, went, changed its place in the order or its size, or was switched on or off.
  virtual void OnChildrenChanged() {}

  // Runs OnCreate() now if it is still due, for code that needs this component during its own creation.
  void EnsureCreated();
  // Switches a frame hook off, or on again, for a component that is idle most of the time.
  void SetPhase(Phase phase, bool wanted);

  // Makes a T that is called in the phases whose hooks it overrides.
  template <class T>
  static std::unique_ptr<Component> Make() {
    using Inherited = void (Component::*)();
    std::unique_ptr<Component> made = std::make_unique<T>();
    made->SetPhase(
        Phase::FixedUpdate, !requires {
          { &T::OnFixedUpdate } -> std::same_as<Inherited>;
        });
    made->SetPhase(
        Phase::Update, !requires {
          { &T::OnUpdate } -> std::same_as<Inherited>;
        });
    made->SetPhase(
        Phase::Animate, !requires {
          { &T::OnAnimate } -> std::same_as<Inherited>;
        });
    made->SetPhase(
        Phase::LateUpdate, !requires {
          { &T::OnLateUpdate } -> std::same_as<Inherited>;
        });
    made->SetPhase(
        Phase::Layout, !requires {
          { &T::OnLayout } -> std::same_as<Inherited>;
        });
    return made;
  }

 private:
  friend class SceneObject;
  friend class World;
  friend class TreeBuilder;

  void RefreshLive();

  SceneObject* object_ = nullptr;
  uint8_t wantedPhases_ = 0;
  uint8_t listedPhases_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool hasRoutines_ = false;
};

template <class T>
T& SceneObject::Add() {
  return static_cast<T&>(Attach(Component::Make<T>()));
}

// A reference to a component, or to an interface that a component has.
template <class T>
  requires(!std::same_as<T, SceneObject>)
void Read(const Data& data, T*& component) {
  const auto fits = [](const SceneObject& object) { return object.Get<T>() != nullptr; };
  component = data.IsNull() ? nullptr : detail::ReadReference(data, TypeName<T>(), fits).template Get<T>();
}
