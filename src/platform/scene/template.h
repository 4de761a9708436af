#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

// A tree of objects described in "Templates/<name>.json", to be made any number of times. This is only a
// cheap handle; as a field it is written as the name. docs/architecture.md describes the files.
class Template {
 public:
  Template() = default;
  // Names ignore letter case. The handle is empty when there is no such template.
  static Template Find(std::string_view name);
  // Throws a DataError when there is no such template.
  static Template Named(std::string_view name);
  // A template from a text, for tests and tools. It can be found by its name afterwards.
  static Template Define(std::string_view name, std::string_view json);
  static std::vector<Template> All();

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Template&) const = default;
  // In lower case, with its folder.
  const std::string& Name() const { return name_; }

  // Makes the objects and runs their creation hooks. The root is named as the file says, or else after it.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  SceneObject& Instantiate(SceneObject* parent, Vec2 worldPosition) const;
  // Makes the objects with an inactive root, so that the caller can set things up before any hook runs.
  SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

  // The same, giving a component of the new root.
  template <class T, class... Args>
  T& Make(Args&&... args) const {
    return Instantiate(std::forward<Args>(args)...).template Require<T>();
  }

 private:
  explicit Template(std::string name) : name_(std::move(name)) {}

  std::string name_;
};

void Read(const Data& data, Template& value);
