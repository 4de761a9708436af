#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

// The description of an object with every template that it names merged in.
Data ExpandTemplates(const Data& description);

// Turns expanded descriptions into objects: first all objects and components, then their fields, so that
// references can point anywhere. When it throws, nothing that it made is left.
class TreeBuilder {
 public:
  // The objects have had no hook yet. They see each other, but nothing else, while references are resolved.
  static std::vector<SceneObject*> Build(const std::vector<Data>& descriptions);
  // Puts built objects into the tree and runs the hooks of those that are active.
  static void Place(const std::vector<SceneObject*>& roots, SceneObject* parent,
                    std::optional<Vec2> worldPosition = std::nullopt);

 private:
  SceneObject& BuildObject(const Data& description, SceneObject& parent, const std::string& place);
  void AddComponent(SceneObject& object, std::string_view name, const Data& record);

  std::vector<std::pair<Component*, Data>> records_;
};
