#pragma once

#include <exception>
#include <memory>
#include <string>

// Something that subscriptions and weak references end with. Scene objects and components are owners; a
// plain class or a test can derive from it or hold one.
class Owner {
 public:
  // Outlives its owner, and tells whether that still lives.
  using Life = std::shared_ptr<const bool>;

  Owner() = default;
  virtual ~Owner() { EndLife(); }
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  bool IsAlive() const { return *life_; }
  Life GetLife() const { return life_; }
  // How the log names this owner.
  virtual std::string LogName() const { return "a service"; }

  // Runs `call`; an exception is logged under this owner's name and ends only that call.
  template <class Call>
  void Guarded(Call&& call) const {
    const Life life = life_;
    try {
      call();
    } catch (const std::exception& error) {
      Report(*life ? this : nullptr, error);
    }
  }

 protected:
  void EndLife() { *life_ = false; }
  static void Report(const Owner* owner, const std::exception& error);

 private:
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

// Whether an object or component exists and has not been destroyed. Within one scene a plain pointer to a
// destroyed one is still safe to read.
inline bool Alive(const Owner* owner) { return owner && owner->IsAlive(); }

// A reference into a scene, for whatever outlives that scene. It turns null when its target is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) : target_(target), life_(target ? target->GetLife() : nullptr) {}

  T* Get() const { return life_ && *life_ ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* target_ = nullptr;
  Owner::Life life_;
};
