#pragma once

#include <limits>
#include <vector>

#include "foundation/singleton.h"
#include "meta/chest/game_bonuses_inventory_service.h"
#include "meta/entrance.h"
#include "platform/gfx/sprite.h"

class RateUsWindow;
class ScrollingPanel;
class UILevel;

// Runs the level map and the map of the bonus campaign: sets the pins by the player's results, slides the
// camera, and leads on to the other scenes.
class MapManager : public LocalSingletonBehaviour<MapManager> {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(Opening()); }
  void OnUpdate() override;

  // In level order.
  const std::vector<UILevel*>& Levels();

  void OpenGameModePanel();
  void OpenEquipmentHintPanel();
  void OnButtonBackClicked();
  void OnButtonTrophiesClicked();
  void OnButtonEquipmentClicked();

  SceneObject& CameraTransform();
  // Puts the camera as near to `x` as the bounds allow, and remembers the place.
  void SlideCamera(float x);
  // The same for a pin, counted from 1.
  void MoveCamera(int levelButton);
  void SaveCameraPos() { SAVED_CAMERA_POS = CameraX(); }
  // The bounds of the camera in this window. The scene's bounds are laid out for a 16:9 window; one so much
  // wider that it shows at once all that they let such a window scroll over holds still in their middle.
  float MinCameraX();
  float MaxCameraX();
  // One frame of a held arrow.
  void Left() { Scroll(-speed); }
  void Right() { Scroll(speed); }

  std::optional<GameBonusesInventoryService> gameBonusesInventoryService;
  bool isExtra = false;
  bool scrollingEnable = true;
  float minCameraPosX = 0, maxCameraPosX = 0;
  ScrollingPanel* scrollingPanel = nullptr;
  bool IsLeftScrolling = false, IsRightScrolling = false;
  Sprite pinGreenSprite, pinBlueSprite, pinGraySprite;
  Sprite pinGreenASprite, pinBlueASprite;
  Sprite pinLightGreenSprite, pinLightBlueSprite;

 protected:
  void DoAwake() override;
  void DoDestroy() override;

 private:
  static constexpr float kNoCameraPos = std::numeric_limits<float>::lowest();

  Routine Opening();
  // Gives the number of pins passed without a gap.
  RoutineOf<int> SetPins();
  void ShowProgress(int progress);
  void MapManager_OnClick(UILevel* level);
  void Leave(std::function<void()> action) { StartRoutine(IEWaitButtonsHide(std::move(action))); }
  Routine IEWaitButtonsHide(std::function<void()> action);

  float SpareWidth();
  float CameraX() { return CameraTransform().Position().x; }
  void PlaceCamera(float x) { CameraTransform().SetPosition({x, 0}); }
  void Scroll(float velocity);
  void SetLeftScrolling(bool held) { IsLeftScrolling = held; }
  void SetRightScrolling(bool held) { IsRightScrolling = held; }

  int _maxSlotAmount = 0;
  Entrance::Tweeners tweeners;
  // Below it are the level pins, the comics pins and the decorations.
  SceneObject* parentLevels = nullptr;
  SceneObject* leftArrow = nullptr;
  SceneObject* rightArrow = nullptr;
  SceneObject* buttonTrophy = nullptr;
  RateUsWindow* rateUsWindow = nullptr;
  float speed = 0;

  SceneObject* cameraTransform = nullptr;
  std::vector<UILevel*> cachedLevels;
  float SAVED_CAMERA_POS = kNoCameraPos;
  int LAST_PASSED_LEVEL = 0;
};

// A decoration that is there only once the player has come far enough.
class MapObject : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(MinPassedLevel); }

  int MinPassedLevel = 0;
};
