/*
 * Runs the level map: it places the camera, works out which pins are open, scrolls, and leaves for
 * other scenes. DoAwake has to come before Opening, because ShowProgress compares the new progress
 * with the value DoAwake read. SetPins counts the passed levels, and that count decides whether
 * the camera moves and which comics pins and decorations appear. Every camera bound comes from
 * MinCameraX and MaxCameraX, which depend on the current window and so are asked for afresh each
 * time.
 */
#include "meta/map/map_manager.h"

#include "data/level/level_parser.h"
#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "foundation/fade_manager.h"
#include "foundation/windows/window_manager.h"
#include "meta/map/pins.h"
#include "meta/map/scrolling.h"
#include "meta/trophies/award_screen_manager.h"
#include "platform/anim/tween_components.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/display.h"
#include "progress/game_bonuses_manager.h"
#include "progress/game_bonuses_progress_manager.h"
#include "services/analytics_manager.h"
#include "services/rate_us_window.h"
#include "shell/project_settings.h"
#include "shell/settings/game_mode.h"
#include "shell/transition_manager.h"

namespace {

constexpr std::string_view kEquipmentHint = "PanelOpenEquipment";
// The thresholds of the bonus map's decorations and comics pins count from here.
constexpr int kExtraProgressBase = 40;
// The player is asked for a rating when one of these is the next to play.
constexpr int kRateUsLevels[] = {6, 14};

// Adds the level to `found` if it has a file that can be played.
Routine FindLevel(int number, std::shared_ptr<std::set<int>> found) {
  if (!LevelParser::Exists(number)) co_return;
  try {
    if (co_await LevelParser::GetLevel(number)) found->insert(number);
  } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch)
    // The parser has logged it. A damaged file closes its pin, not the whole map.
  }
}

}  // namespace

void MapManager::Describe(Fields& fields) {
  FIELDS(_maxSlotAmount, tweeners, parentLevels, leftArrow, rightArrow, buttonTrophy, speed, minCameraPosX,
         maxCameraPosX);
  FIELDS(pinGreenSprite, pinBlueSprite, pinGraySprite, pinGreenASprite, pinBlueASprite, pinLightGreenSprite,
         pinLightBlueSprite);
  FIELDS(scrollingPanel, scrollingEnable, isExtra, rateUsWindow);
  ACTION(OpenGameModePanel);
  ACTION(OnButtonBackClicked);
  ACTION(OnButtonTrophiesClicked);
  ACTION(OnButtonEquipmentClicked);
  ACTION(SetLeftScrolling);
  ACTION(SetRightScrolling);
}

void MapManager::DoAwake() {
  gameBonusesInventoryService.emplace(_maxSlotAmount);
  buttonTrophy->SetActive(ProjectSettings::I().isTrophiesEnabled);
  if (!scrollingEnable) return;
  LAST_PASSED_LEVEL = UserData::I().GetMapLastPassedLevel();
  const float saved = UserData::I().GetMapCameraPos();
  // The isles are one archipelago, shown from its middle.
  const bool unsaved = saved == kNoCameraPos || !std::isfinite(saved);
  // The extra map opens in the middle, whatever was saved; the other returns to its saved place,
  // or to its left bound if there is none.
  PlaceCamera(isExtra ? (MinCameraX() + MaxCameraX()) / 2 : unsaved ? MinCameraX() : saved);
  SaveCameraPos();
}

void MapManager::DoDestroy() {
  if (scrollingEnable) UserData::I().SaveMapCameraPos(SAVED_CAMERA_POS);
}

const std::vector<UILevel*>& MapManager::Levels() {
  // The search runs once and later calls share the result, so the order of pins stays the same for
  // counting and for MoveCamera.
  if (cachedLevels.empty()) cachedLevels = parentLevels->GetAllBelow<UILevel>();
  return cachedLevels;
}

Routine MapManager::Opening() {
  // Black comes first, because the pins are set and the camera may jump before Uncover shows the
  // map.
  FadeManager::I().ForceFadeIn();
  if (std::ranges::count(kRateUsLevels, UserData::I().GetLastLevelPassed()) > 0) rateUsWindow->ShowRateUs();
  // With three levels passed, progress is 3 on the usual map and 43 on the extra one.
  const int progress = co_await SetPins() + (isExtra ? kExtraProgressBase : 0);
  ShowProgress(progress);
  co_await Entrance::Uncover();
  GameBonusesProgressManager::I().OnMapLoaded();
  GameBonusesManager::I().OnMapLoad();
  Entrance::Forward(tweeners);
  // Exactly one level passed. The extra map starts from 40, so the hint never opens there.
  if (progress == 1 && !UserData::I().OpenEquipmentPanelShown()) OpenEquipmentHintPanel();
  if (!UserData::I().GameModePanelShown()) OpenGameModePanel();
  if (AnalyticsManager* analytics = AnalyticsManager::I()) analytics->MapOpened();
}

RoutineOf<int> MapManager::SetPins() {
  // Shared with the reading routines, so the set lives as long as the last of them.
  const auto playable = std::make_shared<std::set<int>>();
  std::vector<RoutineHandle> reads;
  for (const UILevel* pin : Levels()) reads.push_back(StartRoutine(FindLevel(pin->NumberLevel, playable)));
  // The reads were all started above and run side by side; waiting for each here makes the set
  // complete before a pin is judged.
  for (const RoutineHandle& read : reads) co_await read;

  using enum UILevel::UnlockTypes;
  int passed = 0;
  // The first pin is open without condition, and each later one needs the pin before it to be
  // passed. If levels 1 and 2 are passed and 3 is not, pin 3 is enabled, pin 4 is disabled and the
  // result is 2. An unplayable level closes its own pin and all after it.
  bool reached = true;
  for (UILevel* pin : Levels()) {
    pin->Init();
    pin->OnClick.Subscribe(this, &MapManager::MapManager_OnClick);
    if (reached && playable->contains(pin->NumberLevel)) {
      const LevelDumpData result = UserData::I().GetLevelDump(pin->NumberLevel).value_or(LevelDumpData());
      pin->SetUnlockType(result.Passed ? Passed : Enabled, result.EarnedStars);
    } else {
      pin->SetUnlockType(Disabled, 0);
    }
    reached = pin->UnlockType == Passed;
    if (reached) ++passed;
  }
  co_return passed;
}

void MapManager::ShowProgress(int progress) {
  // The camera moves only when progress has changed since the last visit: progress 3 takes it to
  // pin 4, the next to play. Saving the new value lets later visits keep the place where the
  // player left the map.
  if (scrollingEnable && progress != LAST_PASSED_LEVEL && progress + 1 < std::ssize(Levels())) {
    MoveCamera(progress + 1);
    UserData::I().SaveMapLastPassedLevel(progress);
  }
  for (UIComics* pin : parentLevels->GetAllBelow<UIComics>()) pin->Init(progress);
  for (MapObject* decoration : parentLevels->GetAllBelow<MapObject>())
    decoration->Object().SetActive(progress >= decoration->MinPassedLevel);
}

void MapManager::OpenGameModePanel() {
  ZMT_WindowManager::I().Panel<PanelGameMode>().Init();
  ZMT_WindowManager::I().OpenModal("PanelGameMode");
}

void MapManager::OpenEquipmentHintPanel() {
  if (PlayerProfileManager::I().Settings().TutorialsEnabled())
    ZMT_WindowManager::I().OpenModal(kEquipmentHint);
}

void MapManager::MapManager_OnClick(UILevel* level) {
  if (AnalyticsManager* analytics = AnalyticsManager::I(); analytics && analytics->autoLevelStartedAnalytics)
    analytics->LevelStarted(level->NumberLevel);
  // Copies the number, because the action may run after this call has returned.
  Leave([number = level->NumberLevel] { TransitionManager::I().LoadLevel(number, true); });
}

void MapManager::OnButtonBackClicked() {
  const int scene = isExtra ? TransitionManager::I().SceneToMapExtraID : TransitionManager::ID_SCENE_MENU;
  Leave([scene] { TransitionManager::I().LoadScene(scene); });
}

void MapManager::OnButtonTrophiesClicked() {
  AwardScreenManager::IsOpenedFromMap() = true;
  Leave([] { TransitionManager::I().LoadTrophies(); });
  if (AnalyticsManager* analytics = AnalyticsManager::I()) analytics->TrophyPanelOpened();
}

void MapManager::OnButtonEquipmentClicked() {
  ZMT_WindowManager& windows = ZMT_WindowManager::I();
  if (windows.IsOpenOrOpening(kEquipmentHint)) windows.Close(kEquipmentHint);
  Leave([] { TransitionManager::I().LoadSlots(); });
}

// Waits a frame between starting the tweens backwards and running the action. The action is held
// by value so that it survives the wait.
Routine MapManager::IEWaitButtonsHide(std::function<void()> action) {
  Entrance::Reverse(tweeners);
  co_await NextFrame();
  action();
}

void MapManager::OnUpdate() {
  if (!scrollingEnable) return;
  // A window that has just grown may show the map from beyond its bounds.
  if (CameraX() < MinCameraX() || CameraX() > MaxCameraX()) SlideCamera(CameraX());
  leftArrow->SetActive(CameraX() > MinCameraX());
  rightArrow->SetActive(CameraX() < MaxCameraX());
  // An arrow hidden at its bound also ends the scrolling it started, so the arrows must be updated
  // before the flags.
  IsLeftScrolling &= leftArrow->IsActiveSelf();
  IsRightScrolling &= rightArrow->IsActiveSelf();
  if (IsLeftScrolling) Left();
  if (IsRightScrolling) Right();
}

// Looks the camera up on first use and keeps it; a map without one is a data error, not a null to
// check for.
SceneObject& MapManager::CameraTransform() {
  if (cameraTransform) return *cameraTransform;
  const Camera* camera = World::I().FindFirst<Camera>();
  if (!camera) throw DataError("the map has no camera");
  return *(cameraTransform = &camera->Object());
}

// Width beyond a 16:9 view: zero at that shape, positive in a wider window and negative in a
// narrower one.
float MapManager::SpareWidth() {
  constexpr float kUsualWidth = Display::kViewHeight * 16 / 9;
  return Service<Display>().ViewSize().x - kUsualWidth;
}

float MapManager::MinCameraX() {
  // When the spare width covers the whole range, both bounds meet in the middle: for 0 to 300 and
  // 400 to spare, both are 150. The camera then stays put and both arrows are hidden.
  return SpareWidth() >= maxCameraPosX - minCameraPosX ? (minCameraPosX + maxCameraPosX) / 2 : minCameraPosX;
}

float MapManager::MaxCameraX() {
  // Has to use the same condition as MinCameraX, or the lower bound could pass the upper one and
  // make the clamp in SlideCamera invalid.
  return SpareWidth() >= maxCameraPosX - minCameraPosX ? (minCameraPosX + maxCameraPosX) / 2 : maxCameraPosX;
}

void MapManager::SlideCamera(float x) {
  PlaceCamera(std::clamp(x, MinCameraX(), MaxCameraX()));
  SaveCameraPos();
}

// To the middle of the isle that the pin stands on, so that the isle is seen whole in any window.
void MapManager::MoveCamera(int levelButton) {
  // Pins are numbered from 1 here, so pin 4 is element 3; at() throws for a number outside the
  // list. The climb then stops at the ancestor directly below parentLevels, which is the isle.
  const SceneObject* isle = &Levels().at(levelButton - 1)->Object();
  while (isle->Parent() && isle->Parent() != parentLevels) isle = isle->Parent();
  SlideCamera(isle->WorldPosition().x);
}

void MapManager::Scroll(float velocity) {
  const float x = CameraX() + velocity * Time::Delta();
  // Checks only the bound in the direction of travel. A velocity of 200 over 0.02 seconds moves
  // the camera 4 units, or less if the bound is nearer.
  if (velocity < 0 && x < MinCameraX()) return PlaceCamera(MinCameraX());
  if (velocity > 0 && x > MaxCameraX()) return PlaceCamera(MaxCameraX());
  PlaceCamera(x);
  SaveCameraPos();
}
