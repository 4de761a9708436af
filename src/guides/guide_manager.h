#pragma once

#include "foundation/singleton.h"
#include "guides/panel_guide.h"

// Loads the level's picture guide and opens it. It also hosts the guide's routines, which go on while the
// panel is hidden.
class GuideManager : public LocalSingletonBehaviour<GuideManager> {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Init(int levelNumber) { StartRoutine(LoadGuide(levelNumber)); }
  // Does nothing while there are no pages.
  void OnButtonGuideClicked();

 private:
  Routine LoadGuide(int levelNumber);

  Button* guideButton = nullptr;
  PanelGuide* panelGuide = nullptr;
};
