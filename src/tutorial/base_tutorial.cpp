/*
 * Gives tutorials their means of leading the player: arrows, a hint window, locks on objects and
 * watched events. Arrows, locks and events are recorded as they are given, so that StopTutorial
 * can take them back. The isOn flag guards the calls that add help, which do nothing after the
 * stop, while those that remove it still work. The end may come from the settings, from an
 * exception inside Attempt or from the last hint running out.
 */
#include "tutorial/base_tutorial.h"

#include "data/saves/player_profile_manager.h"
#include "foundation/notification_center.h"
#include "foundation/windows/window_manager.h"
#include "level/game_manager.h"
#include "level/overseer_controller.h"
#include "objects/buildings/camp_object.h"
#include "platform/anim/tween_components.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/display.h"
#include "shell/dialogs/dialogs.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr const char* kHintWindow = "PanelHint";

// The arrow's picture points up.
struct Stance {
  Vec2 offset;
  float angle;
};

// The offset tells on which side of the thing the arrow stands, and the angle, counter-clockwise
// in degrees, turns it back towards the thing. Right stands at {1, 0} and turns by 90, so it
// points left. Diagonals are not normalised: at distance 100, {1, 1} stands about 141 away.
Stance StanceOf(ArrowSide side) {
  switch (side) {
    case ArrowSide::Top:
      return {{0, 1}, 180};
    case ArrowSide::Right:
      return {{1, 0}, 90};
    case ArrowSide::Bot:
      return {{0, -1}, 360};
    case ArrowSide::Left:
      return {{-1, 0}, 270};
    case ArrowSide::RightTop:
      return {{1, 1}, 135};
    case ArrowSide::RightBot:
      return {{1, -1}, 45};
    case ArrowSide::LeftTop:
      return {{-1, 1}, 225};
    case ArrowSide::LeftBot:
      return {{-1, -1}, 315};
  }
  return {{0, 0}, 0};
}

}  // namespace

void BaseTutorial::Launch() {
  isOn = true;
  PlayerProfileManager::I().OnSettingsSaved.Subscribe(this, &BaseTutorial::OnSettingsSaved);
}

void BaseTutorial::OnSettingsSaved() {
  if (!TutorialManager::TutorialsEnabled()) StopTutorial();
}

void BaseTutorial::StopTutorial() {
  if (!IsAlive() || !isOn) return;
  // Cleared before anything is undone, so that a nested call returns at once and EndStep cannot
  // bring up new help.
  isOn = false;
  EndStep();
  StopAllObserveEvents();
  StopRoutines();
  HideArrowsAndHint();
  UnlockAll();
  PlayerProfileManager::I().OnSettingsSaved.Unsubscribe(this);
}

// An exception in one part ends the whole tutorial instead of reaching the caller, so no object
// stays locked by a step that broke off.
void BaseTutorial::Attempt(const std::function<void()>& part) {
  try {
    part();
  } catch (const std::exception& error) {
    Report(this, error);
    StopTutorial();
  }
}

Vec2 BaseTutorial::GetArrowPosition(Vec2 position, ArrowSide side, float distance) {
  return position + StanceOf(side).offset * distance;
}

float BaseTutorial::GetArrowAngle(ArrowSide side) { return StanceOf(side).angle; }

namespace {

// The other side of the thing, up or down.
ArrowSide Mirrored(ArrowSide side) {
  switch (side) {
    case ArrowSide::Top:
      return ArrowSide::Bot;
    case ArrowSide::Bot:
      return ArrowSide::Top;
    case ArrowSide::LeftTop:
      return ArrowSide::LeftBot;
    case ArrowSide::LeftBot:
      return ArrowSide::LeftTop;
    case ArrowSide::RightTop:
      return ArrowSide::RightBot;
    case ArrowSide::RightBot:
      return ArrowSide::RightTop;
    default:
      return side;
  }
}

// An arrow over a thing near the top of the view would lie on the clock and its stars, and one under a thing
// near the bottom on the strip of stock and jars; there it points at the thing from the other side instead.
ArrowSide ClearOfHud(SceneObject& arrow, Vec2 position, ArrowSide side, float reach) {
  constexpr float kHudBand = 200;
  const SceneObject* pointer = arrow.Find("Pointer");
  // Left and Right mirror to themselves, so they are never moved.
  if (Mirrored(side) == side || !pointer) return side;
  // Where the arrow would stand at the far end of its bob.
  arrow.SetPosition(position + StanceOf(side).offset * reach);
  arrow.SetRotation(StanceOf(side).angle);
  const Rect shown = Camera::WorldToScreen() * pointer->WorldRect();
  // Screen heights count from the middle of the view. In a view 1080 high the limit is 540 - 200 =
  // 340, so a Top arrow reaching 350 becomes Bot.
  const float clear = Service<Display>().ViewSize().y / 2 - kHudBand;
  const bool up = StanceOf(side).offset.y > 0;
  return (up ? shown.max.y > clear : shown.min.y < -clear) ? Mirrored(side) : side;
}

}  // namespace

SceneObject* BaseTutorial::MoveArrow(Vec2 position, ArrowSide side, float distance, float moveDistance) {
  if (!isOn) return nullptr;
  SceneObject& arrow = TutorialManager::I().GetFreeArrow();
  return Place(arrow, position, ClearOfHud(arrow, position, side, distance + moveDistance), distance,
               moveDistance);
}

SceneObject* BaseTutorial::MoveArrowUI(Vec2 position, Vec2 minAnchor, Vec2 maxAnchor, ArrowSide side,
                                       float distance, float moveDistance) {
  if (!isOn) return nullptr;
  SceneObject& arrow = TutorialManager::I().GetFreeArrowUI();
  arrow.SetAnchors(minAnchor, maxAnchor);
  return Place(arrow, position, side, distance, moveDistance);
}

SceneObject* BaseTutorial::Place(SceneObject& arrow, Vec2 position, ArrowSide side, float distance,
                                 float moveDistance) {
  auto& bobbing = arrow.Require<TweenPosition>();
  bobbing.from = GetArrowPosition(position, side, distance);
  // For Top at distance 50 with a move of 20, the arrow bobs between 50 and 70 above the position.
  bobbing.to = GetArrowPosition(position, side, distance + moveDistance);
  arrow.SetActive(true);
  arrow.SetRotation(GetArrowAngle(side));
  bobbing.Restart();
  return usedArrows.emplace_back(&arrow);
}

SceneObject* BaseTutorial::PointAt(const BaseInObject* object, ArrowSide side) {
  SceneObject* arrow = MoveArrow(object->Position(), side);
  // There is no arrow once the tutorial is off.
  if (arrow) TutorialManager::I().Aim(*arrow, object);
  return arrow;
}

void BaseTutorial::HideArrow(SceneObject* arrow) {
  if (Alive(arrow)) arrow->SetActive(false);
  // A destroyed arrow leaves the list as well, so HideLastArrow does not come back to it.
  std::erase(usedArrows, arrow);
}

void BaseTutorial::HideLastArrow() {
  if (!usedArrows.empty()) HideArrow(usedArrows.back());
}

void BaseTutorial::HideArrows() {
  TutorialManager::I().HideAllArrow();
  usedArrows.clear();
}

void BaseTutorial::HideArrowsAndHint() {
  HideArrows();
  HideHint();
}

void BaseTutorial::ShowHint(const std::string& key, const HintPlace& place) {
  if (!isOn) return;
  // Set again by each hint, so a step that wants it false must clear it after this call.
  hintGoesWithOrders_ = true;
  auto& panel = ZMT_WindowManager::I().Panel<PanelHint>();
  panel.Init(key);
  panel.Object().SetPosition(place.pos);
  panel.Object().SetAnchors(place.anchorMin, place.anchorMax);
  ZMT_WindowManager::I().OpenWindow(nullptr, nullptr, kHintWindow, true, false, false);
}

void BaseTutorial::ShowHint(const std::string& key, const HintPlace& place, float durationShow,
                            std::function<void()> onClose) {
  ShowHint(key, place);
  // The shorter ShowHint returns silently when the tutorial is off, so the flag is checked again
  // before a timer starts.
  if (isOn) StartRoutine(DelayClose(std::move(onClose), durationShow));
}

void BaseTutorial::ShowLastHint(const std::string& key, const HintPlace& place) {
  ShowHint(key, place, kReadingTime, [this] { StopTutorial(); });
}

Routine BaseTutorial::DelayClose(std::function<void()> onClose, float durationShow) {
  co_await Seconds(durationShow);
  ZMT_WindowManager::I().CloseWindow(nullptr, onClose, kHintWindow, true, false);
}

void BaseTutorial::HideHint() {
  ZMT_WindowManager::I().CloseWindow(nullptr, nullptr, kHintWindow, true, false);
}

void BaseTutorial::Lock(BaseInObject* object) {
  if (!isOn || !Alive(object)) return;
  // Listed once however often it is locked, so a single Unlock frees it.
  if (!std::ranges::count(locked_, object)) locked_.push_back(object);
  object->Available = false;
  object->CheckShouldPing();
}

void BaseTutorial::Unlock(BaseInObject* object) {
  // Erasing comes first, so a destroyed object is dropped too, and one that this tutorial never
  // locked is left alone.
  if (std::erase(locked_, object) == 0 || !Alive(object)) return;
  const GameManager& game = GameManager::I();
  // Where torches exist, an object away from their light stays unavailable even after its lock is
  // gone.
  object->Available = !game.AnyTorchExist || game.TorchExistInPosition(object->Position());
  object->CheckShouldPing();
}

// Unlock takes its object off the list even when that is destroyed, so the loop gets shorter at
// each turn and ends.
void BaseTutorial::UnlockAll() {
  while (!locked_.empty()) Unlock(locked_.back());
}

void BaseTutorial::StartObserveEvent(const std::string& nameEvent) {
  if (!isOn) return;
  NotificationCenter::DefaultCenter().AddObserver(this, nameEvent);
  observedEvents.push_back(nameEvent);
}

void BaseTutorial::StopObserveEvent(const std::string& nameEvent) {
  NotificationCenter::DefaultCenter().RemoveObserver(this, nameEvent);
  if (const auto entry = std::ranges::find(observedEvents, nameEvent); entry != observedEvents.end())
    observedEvents.erase(entry);
}

void BaseTutorial::StopAllObserveEvents() {
  // Iterates over a list moved out of the field, because StopObserveEvent erases from
  // observedEvents and would upset a loop over it.
  for (const std::string& name : std::exchange(observedEvents, {})) StopObserveEvent(name);
}

BaseInObject* BaseTutorial::Nearest(std::string_view namePart, const Objects& exceptions) {
  // Nearness is measured from the camp.
  return GameManager::I().GetNearestObject(GameManager::I().campObject()->Position(), namePart, exceptions);
}

BaseTutorial::Objects BaseTutorial::AllByDistance(std::string_view namePart) {
  return GameManager::I().GetNearestObjects(GameManager::I().campObject()->Position(), namePart);
}

bool BaseTutorial::AlreadyOrdered(const BaseInObject* object) {
  // A destroyed object counts as ordered, and the check also keeps it from being passed on.
  return !Alive(object) || OverseerController::I().ObjectInOrder(object);
}

Event<BaseInObject*>& BaseTutorial::Orders() { return OverseerController::I().OnObjectAddedInOrder; }
Event<BaseInObject*>& BaseTutorial::Arrivals() { return OverseerController::I().OnArriveHomeEvent; }
