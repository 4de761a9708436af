/*
 * Turns the events of the level, the orders and the tasks into changes on the HUD. DoAwake makes
 * the subscriptions, and DoInit fills the panels with their first values. Panels about an object
 * go through PlaceBeside or PlaceAt and are then reported to keptApart_, which arranges them in
 * OnLateUpdate. A tooltip gives way to a notice of refusal, and the two kinds of notice replace
 * each other. When the level ends, LevelEnd plays the closing steps in a fixed order up to the
 * finish window.
 */
#include "hud/game_gui_manager.h"

#include "data/level/level.h"
#include "data/text/localization_item.h"
#include "data/text/localization_manager.h"
#include "data/user_data.h"
#include "foundation/resource_manager.h"
#include "foundation/windows/window_manager.h"
#include "hud/panel_placement.h"
#include "hud/panels/bonus_bar.h"
#include "hud/panels/counters.h"
#include "hud/panels/notices.h"
#include "hud/panels/panel_level_state.h"
#include "hud/panels/stars_controller.h"
#include "hud/popups.h"
#include "hud/slides_with_hud.h"
#include "hud/windows/panel_finish.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/level_start_controller.h"
#include "level/level_task_controller.h"
#include "level/overseer_controller.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/production_build_object.h"
#include "objects/creatures/enemy_object.h"
#include "objects/trade/market_place_object.h"
#include "platform/anim/particles.h"
#include "platform/anim/tween_components.h"
#include "platform/engine.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/stage.h"
#include "platform/scene/world.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "shell/audio_wrapper.h"

namespace {

constexpr float kTooltipBottomLimit = 0.15f;
constexpr float kShortageBottomLimit = 0.1f;
constexpr float kTooltipSeconds = 2.5f;
constexpr float kShortageSeconds = 1.3f;
constexpr float kPopupSeconds = 0.7f;
constexpr float kPopupSpeed = 90;
// Shorter than kPopupSeconds, so the pop-ups of one change follow each other closely: three of
// them start at 0, 0.225 and 0.45 seconds.
constexpr float kPopupInterval = 0.225f;
constexpr float kScoreFlightSpeed = 1000;
constexpr float kTimeScoreSeconds = 3;
constexpr float kFireworksSeconds = 2;
constexpr float kShortPause = 0.1f;

// An object that already has an order waiting is refused as well, so it gets no tooltip.
bool CanTakeOrder(BaseInObject& obj) {
  return obj.Available && obj.Clickable && obj.CanBeUsed() && !OverseerController::I().ObjectInOrder(&obj);
}

// A task may give the object's work a name of its own.
std::string CaptionOf(const BaseInObject& obj, const std::string& actionName) {
  // The names are tried in turn: for a production building the one that fits its upgrade and the
  // level's targets, then that of a variant task, and last the caller's own. An empty building
  // name counts as none.
  const std::vector<Task>& targets = LevelTaskController::I().TargetTasks();
  if (const auto* building = dynamic_cast<const ProductionBuildObject*>(&obj)) {
    std::string name =
        LocalizationManager::GetBuildObjectValueByKey(obj.KeyAction, building->Upgrade, targets);
    if (!name.empty()) return name;
  }
  const Task* task = LevelTaskController::I().TargetOf(obj.KeyAction);
  return task && task->IsVariant() ? LocalizationManager::GetVariantObjectValueByTask(*task) : actionName;
}

// Resources of these kinds are people, and IEShowPopupResources makes no pop-up for them.
bool IsCharacter(Resource::Types type) {
  using enum Resource::Types;
  return type == Worker || type == Duduze || type == Vozer;
}

// Puts the panel's pivot on the point, at its true size.
void PlaceAt(SceneObject& panel, Vec2 point) {
  // A panel that is shown for the first time has no captions yet, and so not its true size.
  for (LocalizationItem* caption : panel.GetAllBelow<LocalizationItem>()) caption->Refresh();
  // The layout is rebuilt after the captions have their text and before the panel is placed,
  // because the pivot is a share of the final size.
  LayoutGroup::RebuildBelow(panel);
  panel.SetWorldPosition(point);
}

}  // namespace

void GameGUIManager::Describe(Fields& fields) {
  FIELDS(panelLevelState, panelScore, panelResources, panelPathBlocked, panelActionInfo, panelNoResources,
         panelNeedCredence, starsController, bonusePanel, pauseButton, resourceBar, speedBar, workerBar,
         workBar, popupResourcePrefab, popupScorePrefab, startTipText, gameEndParticles, alsoRetracted_,
         hudBand_, hintWindow_);
  ACTION(OnClickResourceBonusBar);
  ACTION(OnClickSpeedBonusBar);
  ACTION(OnClickWorkerBonusBar);
  ACTION(OnClickWorkBonusBar);
  ACTION(OnButtonPauseClick);
}

void GameGUIManager::DoAwake() {
  // Both values come from the fields named in Describe, so they have to be loaded before this
  // runs.
  keptApart_.Set(Object(), hudBand_, hintWindow_);
  HideStartTipText();
  GameManager& game = GameManager::I();
  game.OnPanelStartClosed.Subscribe(this, &GameGUIManager::ShowStartTipText);
  game.OnPanelStartClosed.Subscribe(this, &GameGUIManager::ShowRetractablePanels);
  game.OnLevelStarted.Subscribe(this, &GameGUIManager::HideStartTipText);
  game.OnTimeChanged.Subscribe(this, &GameGUIManager::OnTimeChanged);
  game.OnResourcesAdded.Subscribe(this, &GameGUIManager::OnResourcesAdded);
  game.OnResourcesTaked.Subscribe(this, &GameGUIManager::OnResourcesTaked);
  game.OnResourcesChanged.Subscribe(this, &GameGUIManager::OnResourcesChanged);
  game.OnScoreWon.Subscribe(this, &GameGUIManager::ShowPopupScores);
  // Goes straight to the panel, as does OnTaskUpdated below; nothing in this class has to react.
  game.OnScoreChanged.Subscribe(panelScore, &PanelScore::UpdateScores);
  // The event's flag is ignored: the same ending plays whatever its value.
  game.OnLevelWasEnd.Subscribe(this, [this](bool) { StartRoutine(LevelEnd()); });
  OverseerController::I().OnNotEnoughtResources.Subscribe(this, &GameGUIManager::OnNotEnoughtResources);
  OverseerController::I().OnOrderQueued.Subscribe(this, &GameGUIManager::HideTooltips);
  OverseerController::I().OnPathBlockedEvent.Subscribe(this, &GameGUIManager::OnPathBlocked);
  LevelTaskController::I().OnTaskUpdated.Subscribe(panelLevelState, &PanelLevelState::TaskUpdated);
  Engine::I().OnBackground.Subscribe(this, [this](bool inBackground) {
    // Going to the background acts like a click on the pause button, with the same guards against
    // a second window.
    if (inBackground) OnButtonPauseClick();
  });
}

void GameGUIManager::OnLateUpdate() {
  // An object that vanishes under the pointer never hears it leave.
  if (described_ && (!Alive(described_) || !described_->Object().IsActive())) {
    // Cleared so that the tooltips are hidden once and not at every frame. HideTooltips itself
    // leaves described_ as it is, so it may still name an object whose tooltip closed long ago;
    // that is why Alive is asked before the pointer is used.
    described_ = nullptr;
    HideTooltips();
  }
  // Comes last, so that a tooltip closed just above is already out of the way.
  keptApart_.Arrange();
}

void GameGUIManager::DoInit() {
  using enum LevelBonus::Kind;
  GameManager& game = GameManager::I();
  panelLevelState->TaskUpdated();
  panelResources->UpdateData(GameResourceManager::I().Resources);
  // The block for gems shows only in levels that use them.
  panelResources->GemBlock()->Object().SetActive(LevelStartController::I().CurrentLevel.GemsIsUsing);
  // Within this method Resource and Worker are kinds of LevelBonus, because of the using enum
  // above, and not the resource type or one of its values.
  resourceBar->Follow(game.Bonus(Resource));
  speedBar->Follow(game.Bonus(Speed));
  workerBar->Follow(game.Bonus(Worker));
  workBar->Follow(game.Bonus(Work));
}

void GameGUIManager::CalculateStarPositions(const Level& level) {
  panelLevelState->InitStars(level);
  starsController->InitTime(level);
}

void GameGUIManager::ShowStartTipText() { startTipText->Object().SetActive(true); }
void GameGUIManager::HideStartTipText() { startTipText->Object().SetActive(false); }

// Gathered anew at each call, so SlidesWithHud objects that came into the world later are
// included. Every object in the list must carry a TweenPosition, which the two methods below
// require. Playing it forward brings the panel in, and playing it in reverse takes it out.
std::vector<SceneObject*> GameGUIManager::RetractablePanels() const {
  std::vector<SceneObject*> panels = alsoRetracted_;
  panels.insert(panels.end(), {pauseButton, bonusePanel, &panelLevelState->Object(),
                               &panelResources->Object(), &panelScore->Object()});
  for (const SlidesWithHud* other : World::I().FindAll<SlidesWithHud>()) panels.push_back(&other->Object());
  return panels;
}

void GameGUIManager::ShowRetractablePanels() {
  for (SceneObject* panel : RetractablePanels()) panel->Require<TweenPosition>().PlayForward();
}

void GameGUIManager::HideRetractablePanels() {
  for (SceneObject* panel : RetractablePanels()) panel->Require<TweenPosition>().PlayReverse();
}

// Stands the panel near the object within the limits of the view. Screen points count from the
// middle of the view, so the upper limit is half the height less the band: with a height of 1000
// and a band of 120 it is 380.
void GameGUIManager::PlaceBeside(SceneObject& panel, const BaseInObject& obj, float bottomLimit) {
  const PanelOffsets offsets{obj.OffsetPanelsTop, obj.OffsetPanelsRight, obj.OffsetPanelsBot,
                             obj.OffsetPanelsLeft};
  const Vec2 point = Camera::WorldToScreen(obj.Object().WorldPosition());
  const Vec2 view = Object().RectSize();
  const PanelPlace place =
      PlacePanel(point, offsets, view, bottomLimit, view.y / 2 - hudBand_, panel.RectSize().y);
  // The pivot is set before the position, since the position says where the pivot goes.
  panel.SetPivot(place.pivot);
  PlaceAt(panel, place.position);
  // Reported only now, when the panel has its place.
  keptApart_.Placed(panel);
}

void GameGUIManager::ShowActionInfo(const std::string& actionName, const Resources& need,
                                    const Resources& income, BaseInObject* obj) {
  if (!CanTakeOrder(*obj)) return;
  // From here on OnLateUpdate watches the object and closes the panel if it vanishes.
  // ShowNeedCredence shares this field, so it names the object of the latest tooltip of either
  // sort.
  described_ = obj;
  panelActionInfo->Object().SetActive(true);
  panelActionInfo->Init(CaptionOf(*obj, actionName), need, income, true);
  PlaceBeside(panelActionInfo->Object(), *obj, kTooltipBottomLimit);
}

void GameGUIManager::ShowNeedCredence(BaseInObject* obj) {
  if (!CanTakeOrder(*obj)) return;
  described_ = obj;
  panelNeedCredence->SetActive(true);
  PlaceBeside(*panelNeedCredence, *obj, kTooltipBottomLimit);
}

void GameGUIManager::OnObjectClickedMobile(const std::string& actionName, const Resources& need,
                                           const Resources& income, BaseInObject* obj) {
  // A second tap starts its time afresh; otherwise the first tap's timer would close the second
  // one's panel early.
  onObjectClickedDelay.Stop();
  onObjectClickedDelay = StartRoutine(ShowActionInfoBriefly(actionName, need, income, obj));
}

// If the tap was refused, the notice that says why has the place beside the object first.
Routine GameGUIManager::ShowActionInfoBriefly(std::string actionName, Resources need, Resources income,
                                              BaseInObject* obj) {
  // Only a refusal of this same object makes the tap wait. A refusal that arrives while the
  // routine is already running ends it instead, since both handlers call HideTooltips. The pointer
  // is merely compared here, which is fine even if the object is gone.
  while (obj == refused_ && (panelNoResources->Object().IsActive() || panelPathBlocked->Object().IsActive()))
    co_await NextFrame();
  // The object may have vanished during the wait.
  if (Alive(obj)) ShowActionInfo(actionName, need, income, obj);
  co_await Seconds(kTooltipSeconds);
  // Must stay the last step: through HideActionInfo it stops onObjectClickedDelay, which is the
  // handle of this very routine.
  HideTooltips();
}

// The timer of a tap must not close the panel of the next object that is pointed at.
void GameGUIManager::HideActionInfo() {
  onObjectClickedDelay.Stop();
  panelActionInfo->Object().SetActive(false);
}

void GameGUIManager::HideNeedCredenceInfo() { panelNeedCredence->SetActive(false); }
void GameGUIManager::HideNoResourcesPanel() { panelNoResources->Object().SetActive(false); }

void GameGUIManager::HideTooltips() {
  HideActionInfo();
  HideNeedCredenceInfo();
}

void GameGUIManager::OnTimeChanged(float time) {
  panelLevelState->UpdateTimeBar(time, GameManager::I().LevelTime);
}

// Shows what is lacking beside the object that was refused. Setting refused_ first lets the
// routine of a tap on that object wait until the notice is gone.
void GameGUIManager::OnNotEnoughtResources(const Resources& resources, BaseInObject* obj) {
  refused_ = obj;
  // The two notices would stand at the same object, so only one may be open; OnPathBlocked does
  // the reverse.
  panelPathBlocked->Close();
  panelResources->CheckExistResource(resources);
  panelNoResources->Object().SetActive(true);
  panelNoResources->Init(resources);
  PlaceBeside(panelNoResources->Object(), *obj, kShortageBottomLimit);
  // A new shortage gets its full time. If it comes 1 second after the last, the notice closes at
  // 2.3 seconds and not at 1.3.
  delayHideNoResourcesPanel.Stop();
  delayHideNoResourcesPanel = CallAfter(kShortageSeconds, [this] { HideNoResourcesPanel(); });
  HideTooltips();
}

void GameGUIManager::OnResourcesAdded(const Resources& resources, bool action) {
  panelResources->UpdateData(GameResourceManager::I().Resources);
  // The counters follow every gain, but only one flagged as an action rises from the camp as a
  // pop-up.
  if (action) ShowPopupResources(GameManager::I().campObject()->Object().WorldPosition(), resources);
}

void GameGUIManager::OnResourcesTaked(const Resources& resources, BaseInObject* baseObject) {
  panelResources->UpdateData(GameResourceManager::I().Resources);
  // The market shows its own.
  if (Alive(baseObject) && !dynamic_cast<MarketPlaceObject*>(baseObject)) {
    ShowPopupResources(baseObject->Object().WorldPosition(), resources);
  }
}

void GameGUIManager::OnResourcesChanged() {
  // An open action panel has to keep up with the stock, while a closed one is filled anew by Init
  // when it is next shown.
  if (panelActionInfo->Object().IsActive()) panelActionInfo->ReInit();
}

void GameGUIManager::OnPathBlocked(BaseInObject* obj) {
  refused_ = obj;
  HideTooltips();
  // The timer of that panel may still be running; when it fires it merely hides a hidden panel.
  HideNoResourcesPanel();
  // An enemy with a Pivot is marked there, anything else at its own position.
  const SceneObject& anchor = obj->Pivot && dynamic_cast<EnemyObject*>(obj) ? *obj->Pivot : obj->Object();
  panelPathBlocked->Open();
  PlaceAt(panelPathBlocked->Object(), Camera::WorldToScreen(anchor.WorldPosition()));
  keptApart_.Placed(panelPathBlocked->Object());
}

void GameGUIManager::ShowPopupResources(Vec2 pos, const Resources& resourceDelta) {
  StartRoutine(IEShowPopupResources(pos, resourceDelta));
}

// The resources are taken by value because the routine outlives the call that started it, and with
// it the list it was given.
Routine GameGUIManager::IEShowPopupResources(Vec2 pos, Resources resourceDelta) {
  for (const Resource& entry : resourceDelta) {
    // Skipped before the wait, so a character leaves no gap between the pop-ups around it.
    if (IsCharacter(entry.Type)) continue;
    auto& popup = popupResourcePrefab.Make<PopupResourceElementGUI>(GameManager::I().Canvas2D, pos);
    popup.Init(entry);
    popup.DoPopUp(kPopupSeconds, kPopupSpeed);
    keptApart_.Rising(popup);
    co_await Seconds(kPopupInterval);
  }
}

void GameGUIManager::ShowPopupScores(Vec2 pos, int value) {
  auto& popup = popupScorePrefab.Make<PopupScoreElementGUI>(GameManager::I().Canvas2D, pos);
  popup.Init(value);
  popup.DoPopUp(kPopupSeconds, kPopupSpeed);
  keptApart_.Rising(popup);
}

void GameGUIManager::ShowEndPopupScores(Vec2 from, Vec2 to, int value, std::function<void()> callback) {
  // Made on the HUD's own canvas, as its two ends are screen places, and not given to keptApart_,
  // so nothing pushes it off its way to the target.
  auto& popup = popupScorePrefab.Make<PopupScoreElementGUI>(&Object(), from);
  popup.Init(value);
  popup.DoPopUp(from, to, kScoreFlightSpeed, std::move(callback));
}

void GameGUIManager::OnClickResourceBonusBar() { GameManager::I().TryActiveResourceBonus(); }
void GameGUIManager::OnClickSpeedBonusBar() { GameManager::I().TryActiveSpeedBonus(); }
void GameGUIManager::OnClickWorkerBonusBar() { GameManager::I().TryActiveWorkerBonus(); }
void GameGUIManager::OnClickWorkBonusBar() { GameManager::I().TryActiveWorkBonus(); }

void GameGUIManager::OnButtonPauseClick() {
  // The background event comes here too, at any moment, so an open pause or the finish window must
  // not get a second window on top.
  if (GameManager::I().IsPause() || GameManager::I().IsFinishPanel) return;
  ZMT_WindowManager::I().OpenModal("PanelPause");
}

// Runs the end of a level step by step. The finish window opens after 5.1 seconds at the earliest
// (3 for the time score, 2 for the fireworks and a short pause), plus however long the awards
// take.
Routine GameGUIManager::LevelEnd() {
  GameManager& game = GameManager::I();
  // Started but not awaited, so the music runs beside the steps below.
  StartRoutine(FinishMusic());
  // Has to precede the saving, which reads the score with this bonus in it.
  game.AddTimeScore();
  co_await Seconds(kTimeScoreSeconds);
  HideRetractablePanels();
  gameEndParticles->Play();
  co_await Seconds(kFireworksSeconds);
  // Calling an empty std::function would throw, so the awards are skipped when none are set.
  if (ShowAwards) co_await ShowAwards();

  const int stars = game.StarsByTime();
  // Saved before the best result is read back, so that this run can count towards it.
  UserData::I().SaveLevelDump(game.LevelNumber(), game.PassedTime(), true, stars, game.Scores());
  co_await Seconds(kShortPause);
  // If no record is found, this run stands in as the best.
  const LevelDumpData best = UserData::I()
                                 .GetLevelDump(game.LevelNumber())
                                 .value_or(LevelDumpData{game.PassedTime(), true, stars, game.Scores()});
  // The panel gets its figures before it is opened.
  ZMT_WindowManager::I().Panel<PanelFinish>().Init(stars, game.PassedTime(), best.BestTime, game.Scores(),
                                                   best.BestScore);
  ZMT_WindowManager::I().OpenModal("PanelFinish");
}

// Plays the jingle to its end and then goes back to the level's music. It is static and uses
// nothing of the manager.
Routine GameGUIManager::FinishMusic() {
  const std::string jingle = "level_finish";
  AudioWrapper::I().PlaySimpleMusic(jingle, false);
  // Gives the jingle a moment to start before its end is waited for.
  co_await Seconds(kShortPause);
  co_await AudioWrapper::I().WaitMusicPlaying(ResourceManager::GetMusic(jingle));
  AudioWrapper::I().PlayLevelMusic();
}
