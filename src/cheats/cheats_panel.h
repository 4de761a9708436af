/*
 * Declares the parts of the cheats panel: a button that opens it, the panel itself, its rows and
 * the navigation panel that it replaces. The opener calls SetVisible, while the navigation panel
 * only listens to the events.
 */
#pragma once

#include "cheats/project_cheats.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

// The row of one cheat.
class CheatView : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(_titleText, _cheatExecuteButton); }
  void Initialize(std::shared_ptr<const ICheat> info);

  // Null until Initialize, which must run before the panel asks whether the cheat is executable.
  // The row shares ownership, so the cheat lives at least as long as this pointer.
  std::shared_ptr<const ICheat> Info;

 private:
  Text* _titleText = nullptr;
  Button* _cheatExecuteButton = nullptr;
};

// Lists the cheats that may run in the present scene.
class CheatsPanel : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(_viewTemplate, _panel, _closePanelButton, _viewsParent); }
  void OnEnable() override;
  void OnDisable() override;

  void SetVisible(bool isVisible);

  // Open fires after the rows are filtered, Close once the panel is inactive.
  Event<> Open, Close;

 private:
  void SpawnViews();
  void UpdateViewsVisible();

  Template _viewTemplate;
  SceneObject* _panel = nullptr;
  Button* _closePanelButton = nullptr;
  SceneObject* _viewsParent = nullptr;
  // Being empty is the sign that the rows have not been made yet.
  std::vector<CheatView*> _views;
};

class OpenCheatsPanelButton : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(_button, _cheatsPanel); }
  void OnCreate() override;

 private:
  Button* _button = nullptr;
  CheatsPanel* _cheatsPanel = nullptr;
};

// Steps aside while the cheats panel is open.
class CheatsCanvasNavigationPanel : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(_panel, _cheatsPanel); }
  void OnCreate() override;

 private:
  SceneObject* _panel = nullptr;
  CheatsPanel* _cheatsPanel = nullptr;
};
