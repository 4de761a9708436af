#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

class BaseInObject;
class Canvas;
class ResourcesDropPoint;

// Tutorial data names level objects by where they stand. This finds them. A `maxDistance` of 0 means any, and
// a place where nothing is found is left out of a list.
struct TutorialFindService {
  using Objects = std::vector<BaseInObject*>;
  using Places = std::vector<Vec2>;

  static BaseInObject* FindObjectByPosition(Vec2 position);
  // Things to gather or clear, and enemies.
  static BaseInObject* FindResourceObjectByPosition(Vec2 position, std::string_view namePart = "",
                                                    float maxDistance = 0);
  static ResourcesDropPoint* FindResourcesDropPointObjectByPosition(Vec2 position, float maxDistance);
  static Objects FindObjectsByPositions(const Places& positions);
  static Objects FindResourceObjectsByPositions(const Places& positions);
  // Of any kind, but only those that stand right there.
  static Objects FindProductionBuildObjectsByPositions(const Places& positions);
  // The nearest active object of a world canvas whose name contains `startTargetName`.
  static SceneObject* FindObjectInCanvasByPosition(const Canvas& canvas, Vec2 position,
                                                   std::string_view startTargetName);
};

// Hears a tap anywhere during play, without taking it from whatever it lands on.
class ClickableScreenButton : public Component {
 public:
  void OnUpdate() override;

  Event<> onClick;
};

// What every condition and operation has: the name by which actions depend on it.
class TutorialEntityBase : public Owner {
 public:
  virtual void Describe(Fields& fields) { FIELDS(type_, Id); }
  std::string LogName() const override { return fmt::format("{} \"{}\"", type_, Id); }

  std::string Id;
  bool IsCompleted = false;

 private:
  std::string type_;
};
