#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/data.h"
#include "platform/scene/event.h"

class Component;

// A component lists what content may set and call, once, in Describe():
//
//   void Describe(Fields& fields) override {
//     Base::Describe(fields);
//     FIELDS(speed, label, onOpened);  // The names in content; a trailing underscore is dropped.
//     OPTIONAL_FIELDS(glow);           // References that may stay null. The others must be set.
//     ACTION(Open);                    // A method with no argument or one.
//   }
//
// A field is anything with a Read(): numbers, texts, Vec2, Color, enums, lists, optionals, assets, structs
// with a Describe() of their own, pointers to a SceneObject or a component, and events.
//
// A pointer is written as the name of an object: the nearest one that fits, looking below the holder first
// and then below each of its ancestors. "." is the holder, and "Panel/Label" narrows the search.
//
// An event is written as a list of calls: "Door.Open" calls the action of that object, "Open" that of the
// holder or its nearest ancestor that has it, and "Door.Turn(90)" gives an argument in place of the event's.
#define FIELDS(...) fields.Each(#__VA_ARGS__, true, __VA_ARGS__)
#define OPTIONAL_FIELDS(...) fields.Each(#__VA_ARGS__, false, __VA_ARGS__)
#define ACTION(method) fields.Action(#method, this, &std::remove_pointer_t<decltype(this)>::method)

// The argument of an action or a message. Any number converts to any other, and to an enum.
using Argument = std::any;
using BoundAction = std::function<void(const Argument&)>;

namespace detail {

double NumberIn(const Argument& argument);

template <class T>
T ArgumentAs(const Argument& argument) {
  if constexpr (std::is_same_v<T, Argument>) {
    return argument;
  } else {
    if (const T* exact = std::any_cast<T>(&argument)) return *exact;
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(static_cast<int>(NumberIn(argument)));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return static_cast<T>(NumberIn(argument));
    } else {
      throw std::invalid_argument("an action was called with the wrong kind of argument");
    }
  }
}

struct Binding {
  const Owner* target;
  BoundAction action;
};
std::vector<Binding> ReadBindings(const Data& data);

// The nearest object that the reference names and `fits` accepts.
SceneObject& ReadReference(const Data& data, std::string_view kind, bool (*fits)(const SceneObject&));

}  // namespace detail

// Walks a Describe(), either to load the fields from content or to find one action.
class Fields {
 public:
  // Loads `target` from a record. A member that Describe() does not list is an error.
  template <class T>
  static void Load(const Data& record, T& target) {
    Fields fields;
    fields.record_ = &record;
    target.Describe(fields);
    fields.RefuseUnknown();
  }
  // Empty when the component has no such action.
  static BoundAction FindAction(Component& component, std::string_view name);

  template <class T>
  void Field(std::string_view name, T& value, bool referenceRequired = true) {
    if (!record_) return;
    if (const std::optional<Data> data = Take(name)) Read(*data, value);
    if constexpr (std::is_pointer_v<T>) {
      if (referenceRequired && !value) FailUnset(name);
    }
  }

  template <class... T>
  void Each(std::string_view names, bool referencesRequired, T&... values) {
    if (record_) (Field(NextName(names), values, referencesRequired), ...);
  }

  template <class Self, class Class, class Result, class... Param>
  void Action(std::string_view name, Self* self, Result (Class::*method)(Param...)) {
    static_assert(sizeof...(Param) <= 1, "an action takes one argument at most");
    if (record_ || name != wantedAction_) return;
    foundAction_ = [self, method]([[maybe_unused]] const Argument& argument) {
      (self->*method)(detail::ArgumentAs<std::remove_cvref_t<Param>>(argument)...);
    };
  }

  // The record being loaded, for a check that spans several fields; null while an action is looked up.
  const Data* Record() const { return record_; }

 private:
  Fields() = default;
  static std::string_view NextName(std::string_view& names);
  std::optional<Data> Take(std::string_view name);
  [[noreturn]] void FailUnset(std::string_view name) const;
  void RefuseUnknown() const;

  const Data* record_ = nullptr;
  std::vector<std::string_view> taken_;
  std::string_view wantedAction_;
  BoundAction foundAction_;
};

template <class T>
  requires requires(T& value, Fields& fields) { value.Describe(fields); }
void Read(const Data& data, T& value) {
  Fields::Load(data, value);
}

void Read(const Data& data, SceneObject*& object);

template <class... Args>
void Read(const Data& data, Event<Args...>& event) {
  for (detail::Binding& binding : detail::ReadBindings(data)) {
    event.Subscribe(binding.target, [action = std::move(binding.action)]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Args) == 1) {
        action(Argument(args...));
      } else {
        action({});
      }
    });
  }
}
