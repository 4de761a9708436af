#pragma once

#include <memory>
#include <vector>

// Holds the run-long objects of one engine: one of each type, made on first use and dropped in reverse
// order. There is one store at a time, and it is what the static-looking accessors reach.
class ServiceStore {
 public:
  ServiceStore();
  ~ServiceStore();
  ServiceStore(const ServiceStore&) = delete;
  ServiceStore& operator=(const ServiceStore&) = delete;

  template <class T>
  static T* Find() {
    const size_t index = IndexOf<T>();
    return current_ && index < current_->slots_.size() ? static_cast<T*>(current_->slots_[index]) : nullptr;
  }

  template <class T, class... Args>
  static T& Make(Args&&... args) {
    ServiceStore& store = Current();
    T* service = new T(std::forward<Args>(args)...);
    store.Keep(IndexOf<T>(), service, [](void* kept) { delete static_cast<T*>(kept); });
    return *service;
  }

 private:
  struct Kept {
    size_t index;
    void (*drop)(void*);
  };

  template <class T>
  static size_t IndexOf() {
    static const size_t index = typeCount_++;
    return index;
  }
  static ServiceStore& Current();
  void Keep(size_t index, void* service, void (*drop)(void*));

  static inline ServiceStore* current_ = nullptr;
  static inline size_t typeCount_ = 0;
  std::vector<void*> slots_;
  std::vector<Kept> kept_;
};

// The run's one T. Use this wherever a static variable would tempt: a restart must forget everything.
template <class T>
T& Service() {
  T* found = ServiceStore::Find<T>();
  return found ? *found : ServiceStore::Make<T>();
}
