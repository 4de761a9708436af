#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/resource.h"
#include "foundation/singleton.h"
#include "hud/kept_apart.h"
#include "platform/scene/template.h"

class BaseInObject;
class BonusBar;
class LevelBonus;
class PanelActionInfo;
class PanelLevelState;
class PanelNoResources;
class PanelPathBlocked;
class PanelResources;
class PanelScore;
class Particles;
class StarsController;
class Text;
struct Level;

// Connects the level in play to what the screen shows of it, from the first tip to the finish window. It
// stands on the canvas of the HUD and listens to the level's events.
class GameGUIManager : public LocalSingletonBehaviour<GameGUIManager> {
 public:
  using Resources = std::vector<Resource>;

  void Describe(Fields& fields) override;
  void OnLateUpdate() override;

  // Both belong to the boot, once the level is built.
  void DoInit();
  void CalculateStarPositions(const Level& level);

  void ShowStartTipText();
  void HideStartTipText();
  void ShowRetractablePanels();
  void HideRetractablePanels();

  // These show nothing for an object that cannot take an order now.
  void ShowActionInfo(const std::string& actionName, const Resources& need, const Resources& income,
                      BaseInObject* obj);
  void ShowNeedCredence(BaseInObject* obj);
  // Shows the action panel for a short while.
  void OnObjectClickedMobile(const std::string& actionName, const Resources& need, const Resources& income,
                             BaseInObject* obj);
  void HideActionInfo();
  void HideNeedCredenceInfo();
  void HideNoResourcesPanel();

  // These rise from a place in the world.
  void ShowPopupResources(Vec2 pos, const Resources& resourceDelta);
  void ShowPopupScores(Vec2 pos, int value);
  // This one flies between two places on the screen, and calls back on arrival.
  void ShowEndPopupScores(Vec2 from, Vec2 to, int value, std::function<void()> callback);

  BonusBar* ResourceBar() const { return resourceBar; }
  BonusBar* SpeedBar() const { return speedBar; }
  BonusBar* WorkerBar() const { return workerBar; }
  BonusBar* WorkBar() const { return workBar; }

  void OnClickResourceBonusBar();
  void OnClickSpeedBonusBar();
  void OnClickWorkerBonusBar();
  void OnClickWorkBonusBar();
  void OnButtonPauseClick();

  // The finish window waits for this routine, if there is one.
  std::function<Routine()> ShowAwards;

 protected:
  void DoAwake() override;

 private:
  std::vector<SceneObject*> RetractablePanels() const;
  void PlaceBeside(SceneObject& panel, const BaseInObject& obj, float bottomLimit);
  // The height of the HUD's band along the top of the screen, which the panels beside objects keep clear of.
  float hudBand_ = 0;
  // The window of the tutorial's hints, which the panels and pop-ups keep clear of too.
  std::string hintWindow_;
  KeptApart keptApart_;
  void HideTooltips();

  void OnTimeChanged(float time);
  void OnNotEnoughtResources(const Resources& resources, BaseInObject* obj);
  void OnResourcesAdded(const Resources& resources, bool action);
  void OnResourcesTaked(const Resources& resources, BaseInObject* baseObject);
  void OnResourcesChanged();
  void OnPathBlocked(BaseInObject* obj);

  Routine ShowActionInfoBriefly(std::string actionName, Resources need, Resources income, BaseInObject* obj);
  Routine IEShowPopupResources(Vec2 pos, Resources resourceDelta);
  Routine LevelEnd();
  static Routine FinishMusic();

  PanelLevelState* panelLevelState = nullptr;
  PanelScore* panelScore = nullptr;
  PanelResources* panelResources = nullptr;
  PanelPathBlocked* panelPathBlocked = nullptr;
  PanelActionInfo* panelActionInfo = nullptr;
  PanelNoResources* panelNoResources = nullptr;
  SceneObject* panelNeedCredence = nullptr;
  StarsController* starsController = nullptr;
  SceneObject* bonusePanel = nullptr;
  SceneObject* pauseButton = nullptr;
  BonusBar* resourceBar = nullptr;
  BonusBar* speedBar = nullptr;
  BonusBar* workerBar = nullptr;
  BonusBar* workBar = nullptr;
  // What else slides in and out with the panels, each by a TweenPosition of its own.
  std::vector<SceneObject*> alsoRetracted_;
  Template popupResourcePrefab, popupScorePrefab;
  Text* startTipText = nullptr;
  Particles* gameEndParticles = nullptr;
  RoutineHandle delayHideNoResourcesPanel, onObjectClickedDelay;
  // What the action panel or the shrine notice is about.
  BaseInObject* described_ = nullptr;
  // What the last notice of a shortage or a blocked way was about.
  BaseInObject* refused_ = nullptr;
};
