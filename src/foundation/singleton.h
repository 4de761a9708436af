#pragma once

#include "platform/scene/component.h"
#include "platform/scene/world.h"

// A component of which there is one, reached as `T::I()`. It is either placed in a scene or made on first
// use on a bare object. The first to be created wins, and a later copy destroys its own object.
template <class T, bool RunLong>
class SingletonBehaviour : public Component {
 public:
  static T& I() { return Instance(); }
  static T& Instance() { return Inited() ? *Service<Slot>().instance : Load(); }
  // Whether it exists; asking does not make one. A run-long one stays readable while the run ends.
  static bool Inited() { return Service<Slot>().instance != nullptr; }
  static void Init() { Instance(); }

  static T& Load() {
    T* found = World::I().FindFirst<T>();
    if (!found) return SceneObject::Create(std::string(TypeName<T>())).Add<T>();
    found->EnsureCreated();
    return *found;
  }

  void OnCreate() override {
    if (Inited()) return Object().Destroy();
    Service<Slot>().instance = static_cast<T*>(this);
    if (RunLong) Object().KeepAcrossScenes();
    DoAwake();
  }

  void OnRemove() override {
    if (Service<Slot>().instance != this) return;
    Guarded([this] { DoDestroy(); });
    if (!RunLong) Service<Slot>().instance = nullptr;
  }

 protected:
  // The creation and removal hooks of the one that counts.
  virtual void DoAwake() {}
  virtual void DoDestroy() {}

 private:
  // Only T itself is one of these.
  SingletonBehaviour() = default;
  friend T;

  struct Slot {
    T* instance = nullptr;
  };
};

// A service that lives for the whole run.
template <class T>
using GlobalSingletonBehaviour = SingletonBehaviour<T, true>;

// A controller that ends with its scene.
template <class T>
using LocalSingletonBehaviour = SingletonBehaviour<T, false>;
