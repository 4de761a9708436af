/*
 * Looks up level objects by place through GameManager, finds arrows in the scene tree of a canvas,
 * and reports screen presses to hints. Presets and operations call the finders with places from
 * data; the versions that take a list go through FindEach, which asks for one place at a time.
 */
#include "tutorial/sequences/tutorial_services.h"

#include "level/game_manager.h"
#include "objects/buildings/resources_drop_point.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace {

using Objects = TutorialFindService::Objects;

template <class Find>
Objects FindEach(const std::vector<Vec2>& positions, Find find) {
  // Places where nothing is found are left out, so the result can be shorter than positions and
  // the indices need not match; two places can give the same object.
  Objects found;
  for (const Vec2 position : positions)
    if (BaseInObject* object = find(position)) found.push_back(object);
  return found;
}

void CollectActive(SceneObject& object, std::vector<SceneObject*>& all) {
  // An inactive object hides its whole subtree from the search.
  if (!object.IsActive()) return;
  all.push_back(&object);
  for (SceneObject* child : object.Children()) CollectActive(*child, all);
}

}  // namespace

BaseInObject* TutorialFindService::FindObjectByPosition(Vec2 position) {
  return GameManager::I().GetNearestObject(position, "");
}

BaseInObject* TutorialFindService::FindResourceObjectByPosition(Vec2 position, std::string_view namePart,
                                                                float maxDistance) {
  return GameManager::I().GetResourceObject(position, namePart, maxDistance);
}

ResourcesDropPoint* TutorialFindService::FindResourcesDropPointObjectByPosition(Vec2 position,
                                                                                float maxDistance) {
  // Null means either nothing in reach or an object of another kind.
  return dynamic_cast<ResourcesDropPoint*>(
      GameManager::I().GetResourcesDropPointObject(position, "", maxDistance));
}

Objects TutorialFindService::FindObjectsByPositions(const Places& positions) {
  return FindEach(positions, FindObjectByPosition);
}

Objects TutorialFindService::FindResourceObjectsByPositions(const Places& positions) {
  // The lambda lets the default arguments apply; a plain function pointer would have to be called
  // with all three.
  return FindEach(positions, [](Vec2 position) { return FindResourceObjectByPosition(position); });
}

Objects TutorialFindService::FindProductionBuildObjectsByPositions(const Places& positions) {
  constexpr float kReach = 10;
  return FindEach(positions,
                  [](Vec2 position) { return GameManager::I().GetAnyObject(position, "", kReach); });
}

SceneObject* TutorialFindService::FindObjectInCanvasByPosition(const Canvas& canvas, Vec2 position,
                                                               std::string_view startTargetName) {
  if (!canvas.world) {
    Log::Error("The specified canvas is not in World Space mode.");
    return nullptr;
  }
  std::vector<SceneObject*> elements;
  CollectActive(canvas.Object(), elements);
  constexpr float kFarthest = 10000;
  SceneObject* nearest = nullptr;
  float least = kFarthest;
  for (SceneObject* element : elements) {
    const float distance = glm::distance(element->WorldPosition(), position);
    // Of distances 300, 120 and 120 the second element wins, since a tie keeps the earlier one.
    if (distance > kFarthest || (nearest && distance >= least)) continue;
    // The text may stand anywhere in the name.
    if (element->Name().find(startTargetName) == std::string::npos) continue;
    nearest = element;
    least = distance;
  }
  return nearest;
}

void ClickableScreenButton::OnUpdate() {
  // No position is tested: a press anywhere counts, but not while the game is paused.
  if (Service<Input>().PointerPressed() && !GameManager::I().IsPause()) onClick();
}
