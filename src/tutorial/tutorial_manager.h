#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/scene/template.h"

class BaseInObject;
class BaseTutorial;
class Canvas;

// Launches the level's tutorial at the first tap, and keeps the arrows that tutorials point with.
class TutorialManager : public LocalSingletonBehaviour<TutorialManager> {
 public:
  using Pool = std::vector<SceneObject*>;

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnLateUpdate() override;

  // Does nothing when tutorials are switched off, or the level has none.
  void LoadTutorial(int levelNumber);
  void LoadTutorial(const std::string& postfix);
  static bool TutorialsEnabled();

  // An arrow is free while it is inactive, as these still are.
  SceneObject& GetFreeArrow();
  // An arrow at a thing steps aside while the thing waits in the queue, since a tap on it then would take the
  // order back; it comes again if the order is taken back some other way.
  void Aim(SceneObject& arrow, const BaseInObject* target);
  SceneObject& GetFreeArrowUI() { return TakeFrom(arrowsUI, arrowTemplateUI, arrowParentUI); }
  void HideAllArrow();
  const Pool& Arrows() const { return arrows; }
  const Pool& ArrowsUI() const { return arrowsUI; }

  // It stays after it has stopped.
  BaseTutorial* currentTutorial = nullptr;
  // Of the arrows in the world.
  Canvas* canvas = nullptr;

 private:
  static SceneObject& TakeFrom(Pool& pool, const Template& source, SceneObject* parent);

  Template arrowTemplate, arrowTemplateUI;
  SceneObject* arrowParent = nullptr;
  SceneObject* arrowParentUI = nullptr;
  Pool arrows, arrowsUI;
  std::map<SceneObject*, const BaseInObject*> targets_;
};
