#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/resource.h"
#include "foundation/singleton.h"
#include "platform/scene/template.h"

class BaseInObject;
class BuildObjectController;
struct Level;

// Hangs pins over the objects that the tasks ask for and fades them in and out. It also points at whatever
// could supply an order that cannot be paid.
class LevelTaskPingController : public LocalSingletonBehaviour<LevelTaskPingController> {
 public:
  void Describe(Fields& fields) override;
  void OnLateUpdate() override;

  void DoInit(const Level& level);
  void StartPing();
  void DisablePin(BaseInObject* obj);
  // A building keeps its pin until the step that reaches the level asked for.
  void DisablePin(BuildObjectController* obj);
  static std::string GetActionKey(const std::string& taskKey);

  // Until this is set, the pins stay shown.
  bool PingEnable = false;

 private:
  struct BuildObjectPin {
    SceneObject* Pin = nullptr;
    int NeedUpgrade = 1;
  };

  void InitPins(const std::string& taskKey);
  SceneObject* MakePin(const BaseInObject* obj);
  void Lift(const BaseInObject* obj, SceneObject* pin);
  Routine PingWorker();
  Routine PingIteration();
  void ShowPins(float alpha);
  void OnNotEnoughtResources(const std::vector<Resource>& resources, BaseInObject* obj);

  Template pinPrefab_;
  float pingDuration_ = 0;
  float pingInterval_ = 0;
  float fadeInOutDuration_ = 0;
  std::map<BaseInObject*, SceneObject*> usedPins_;
  std::map<BuildObjectController*, BuildObjectPin> buildObjectsUsedPins_;
  // Where each pin was last set.
  std::map<const SceneObject*, Vec2> pinHomes_;
};
