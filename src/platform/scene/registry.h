#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/component.h"

// The component classes that content can name.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  // Adds classes under their own names. A doubled name throws.
  template <class... T>
  void Add() {
    (Add(TypeName<T>(), &Component::Make<T>), ...);
  }
  void Add(std::string_view name, Factory factory) {
    if (!factories_.emplace(name, factory).second) {
      throw std::logic_error("the component " + std::string(name) + " is listed twice");
    }
  }

  const std::map<std::string, Factory, std::less<>>& Factories() const { return factories_; }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};
