/*
 * Gives level objects their common parts: pointer handling, costs, the steps of work routines,
 * work points, and the marks and effects shown around them. A job runs one routine per character;
 * these meet through the counters WaitingWorkers and CountStages, which ResetWork() sets back for
 * the next job. Flags, checkmarks and bars are made on first need and kept in marks_, so that they
 * can be destroyed with the object. Since an object may go while a routine waits, code that runs
 * after a wait checks that things are still alive.
 */
#include "objects/base_in_object.h"

#include <limits>

#include "data/config_manager.h"
#include "data/text/localization_manager.h"
#include "hud/game_gui_manager.h"
#include "hud/hud_bar.h"
#include "level/game_manager.h"
#include "level/level_task_controller.h"
#include "level/level_task_ping_controller.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/ui/text.h"
#include "progress/award_handler.h"
#include "progress/game_bonuses_manager.h"
#include "shell/audio_wrapper.h"

namespace {

constexpr float kWorkBonusFactor = 2;
constexpr float kBoosterFactor = 1.1f;
constexpr float kEndEffectLead = 0.1f;
// Longer than any effect that plays once.
constexpr float kEffectLife = 3;

}  // namespace

void Read(const Data& data, Resource& resource) {
  const std::vector<Data> items = data.Items();
  if (items.size() != 2) data.Fail("expected a kind and an amount");
  resource = {items[0].As<Resource::Types>(), items[1].Int()};
}

void ObjectFlag::Describe(Fields& fields) { FIELDS(queueNumberText); }
void ObjectFlag::SetNumber(int number) { queueNumberText->text = std::to_string(number); }

void BaseInObject::Describe(Fields& fields) {
  FIELDS(KeyAction, RequiredResources, ActionStage, WorkPoints, workPointsForeverFree);
  FIELDS(OffsetPanelsTop, OffsetPanelsRight, OffsetPanelsBot, OffsetPanelsLeft, offsetWorkBar);
  FIELDS(MultiplyWorkers, MaxMultiplyWorkers, Clickable, CanPing);
  FIELDS(flagprefab, checkmarkprefab, workbarprefab, effectUsePrefab, effectOnEndUse);
  OPTIONAL_FIELDS(Pivot);
}

void BaseInObject::OnCreate() {
  // Unless the template lists them, the work points are the children of "WorkPoints".
  if (const SceneObject* points = Object().Find("WorkPoints"); points && WorkPoints.empty())
    WorkPoints = points->Children();
  // Runs after the points are known, since the two lists share their indexes.
  occupiedPoints_.assign(WorkPoints.size(), false);
  InitOverlay();
  CountStages = CountCharacters();
  StartRoutine(CheckAvailable());
}

// The marks hang on the level's canvas and not below this object, so they would outlast it. Some
// may be gone already.
void BaseInObject::OnRemove() {
  for (SceneObject* mark : marks_)
    if (Alive(mark)) mark->Destroy();
}

void BaseInObject::OnPointerClick(const PointerEvent&) {
  OnClick(this);
  if (const std::optional<Tooltip> tip = GetTooltip(); tip && ShowsTooltipOnTap())
    GameGUIManager::I().OnObjectClickedMobile(tip->title, RequiredResources, tip->income, this);
}

// OnEnter is raised only for an object that has no tooltip.
void BaseInObject::OnPointerEnter(const PointerEvent&) {
  if (const std::optional<Tooltip> tip = GetTooltip())
    GameGUIManager::I().ShowActionInfo(tip->title, RequiredResources, tip->income, this);
  else
    OnEnter(this);
}

void BaseInObject::OnPointerExit(const PointerEvent& event) {
  // A finger leaves as soon as it has tapped, and the panels that the tap opened close by themselves.
  if (event.isTouch) return;
  GameGUIManager& gui = GameGUIManager::I();
  gui.HideNoResourcesPanel();
  gui.HideActionInfo();
  gui.HideNeedCredenceInfo();
}

// Replaces all before the first underscore: "cut_tree" looks up "title_tree". Without an
// underscore the whole key is dropped, which leaves "title".
std::string BaseInObject::TitleOf(std::string_view actionKey) {
  actionKey.remove_prefix(std::min(actionKey.find('_'), actionKey.size()));
  return LocalizationManager::GetLocalizedString(fmt::format("title{}", actionKey));
}

BaseInObject* BaseInObject::FindObject(const std::string& id) { return GameManager::I().GetObject(id); }

void BaseInObject::Refuse(std::string_view problem) const {
  throw DataError(fmt::format("{} {}", NameAndPlace(), problem));
}

std::string BaseInObject::NameAndPlace() const {
  return fmt::format("{} at ({}, {})", Object().Name(), Position().x, Position().y);
}

std::optional<PlayerAction> BaseInObject::ReadAction(const std::string& key) {
  // An empty key means that no row is wanted, so it is not logged.
  if (key.empty()) return std::nullopt;
  std::optional<PlayerAction> action = ConfigManager::I().GetPlayerAction(key);
  if (!action) Log::Error("{} has no row \"{}\" in the action table", Object().Name(), key);
  return action;
}

// The number of characters is part of the cost, so the count of those yet to finish must change
// with it.
void BaseInObject::SetCost(ResourceList cost) {
  RequiredResources = std::move(cost);
  CountStages = CountCharacters();
}

int BaseInObject::Units(const ResourceList& resources) {
  int units = 0;
  for (const Resource& entry : resources) units += entry.Count;
  return units;
}

// Entries give in list order, and what one cannot give passes to the next. Costs of 2, 1 and 5
// total 8, so 2 come off: the first gives 1, the second nothing, the third 1, which leaves 1, 1
// and 4.
void BaseInObject::Discount(ResourceList& cost) {
  // Halves go to the even neighbour.
  auto discount = static_cast<int>(std::lrint(Units(cost) / 4.0));
  for (Resource& entry : cost) {
    const int taken = std::clamp(entry.Count - 1, 0, discount);
    entry.Count -= taken;
    discount -= taken;
  }
}

int BaseInObject::CountCharacters() const {
  using enum Resource::Types;
  int count = 0;
  for (const auto& [type, amount] : RequiredResources)
    if (type == Worker || type == Duduze || type == Vozer) count += amount;
  return count;
}

bool BaseInObject::EnoughResources() const {
  return GameManager::I().RequiredResourcesExist(RequiredResources);
}
bool BaseInObject::EnoughResourcesWithCharacters() const {
  return GameManager::I().RequiredResourcesExistMaxCharacters(RequiredResources);
}
bool BaseInObject::EnoughCharacters() const {
  return GameManager::I().RequiredCharactersExits(RequiredResources);
}

// The base object has no work: it takes a frame and does not call the handover.
Routine BaseInObject::Use(Handover) { co_await NextFrame(); }

// The bonuses multiply: with both active, work goes 2.2 times as fast.
float BaseInObject::DeltaTimeWork() const {
  float step = Time::Delta();
  if (GameManager::I().WorkBonusActive()) step *= kWorkBonusFactor;
  if (GameBonusesManager::I().BonuseIsActive(GameBonus::GameBonusTypes::CharacterWorkSpeed))
    step *= kBoosterFactor;
  return step;
}

void BaseInObject::ResetWork() {
  SendedCharacters.clear();
  WaitingWorkers = 0;
  CountStages = CountCharacters();
}

// Each character's routine calls this once on arrival, and the last to arrive releases them all.
// It also ends when the object is gone, so a return alone does not prove that the crew is
// complete.
Routine BaseInObject::WaitForCrew() {
  ++WaitingWorkers;
  co_await Until([this] { return WaitingWorkers >= CountCharacters() || !IsAlive(); });
}

// The time left is tested before each step, so even a duration of 0 takes one frame, and the last
// pass may show a value slightly below 0 or above the duration. The bar is checked again every
// frame because it can vanish during the wait.
Routine BaseInObject::RunTimer(Timer timer) {
  for (float left = timer.duration; left >= 0;) {
    left -= timer.isWork ? DeltaTimeWork() : Time::Delta();
    if (Alive(timer.bar)) {
      timer.bar->Object().SetActive(true);
      timer.bar->UpdateBar(timer.drains ? left : timer.duration - left, timer.duration, false);
    }
    // The condition stays true for several frames; clearing the flag as it is read makes the
    // effect play once.
    if (left <= kEndEffectLead && std::exchange(timer.endEffect, false)) PlayOnEndUse();
    co_await NextFrame();
  }
  if (Alive(timer.bar)) timer.bar->Object().SetActive(false);
}

void BaseInObject::ReportTask(const std::string& key) const { LevelTaskController::I().UpdateTask(key, 1); }
void BaseInObject::AddScore(int points) const { GameManager::I().AddScores(Position(), points); }
void BaseInObject::AdvanceAward(const std::string& key) { AwardHandler::I().UpdateAward(key, 1); }
void BaseInObject::PlaySound(const std::string& name) { AudioWrapper::I().PlaySfx(name); }
void BaseInObject::DisablePin() { LevelTaskPingController::I().DisablePin(this); }
void BaseInObject::SetSprite(const Sprite& sprite) const {
  Object().Require<SpriteRenderer>().sprite = sprite;
}

// Of two points equally near, the earlier wins. With `occupy` false the point stays free, so the
// next caller may get it too; workPointsForeverFree does the same for every caller.
SceneObject* BaseInObject::GetFirstFreePoint(Vec2 position, bool occupy) {
  std::optional<size_t> nearest;
  float least = std::numeric_limits<float>::max();
  for (size_t i = 0; i < occupiedPoints_.size(); ++i) {
    const float distance = glm::distance(WorkPoints[i]->WorldPosition(), position);
    if (occupiedPoints_[i] || distance >= least) continue;
    nearest = i;
    least = distance;
  }
  if (!nearest) return nullptr;
  occupiedPoints_[*nearest] = occupy && !workPointsForeverFree;
  return WorkPoints[*nearest];
}

Node* BaseInObject::GetFirstFreePointAsNode(Vec2 position, bool occupy) {
  const SceneObject* point = GetFirstFreePoint(position, occupy);
  if (!point) return nullptr;
  // The reference into the map stores the new node, so each point gets one node however often it
  // is asked for.
  Node*& made = workPointNodes_[point];
  if (!made) made = GameManager::I().graph.MakeNode(point->WorldPosition());
  return made;
}

// A null or foreign point matches nothing and changes nothing.
void BaseInObject::FreePoint(const SceneObject* point) {
  for (size_t i = 0; i < occupiedPoints_.size(); ++i)
    if (WorkPoints[i] == point) occupiedPoints_[i] = false;
}

bool BaseInObject::FreePointExist() const { return std::ranges::count(occupiedPoints_, false) > 0; }

// A mark starts hidden, and whoever asked for it turns it on. Being listed in marks_ is what lets
// OnRemove() and ShownBarTop() find it.
SceneObject& BaseInObject::MakeMark(const Template& prefab, Vec2 offset) {
  SceneObject& mark = prefab.Instantiate(GameManager::I().Canvas2D, Position() + offset);
  mark.SetActive(false);
  return *marks_.emplace_back(&mark);
}

// `mark` refers to the caller's pointer, so the new mark is remembered there. Hiding one that was
// never made creates nothing.
void BaseInObject::ShowMark(SceneObject*& mark, const Template& prefab, bool shown) {
  if (!IsAlive()) return;
  if (shown && !mark) mark = &MakeMark(prefab, Vec2(0));
  if (mark) mark->SetActive(shown);
}

// Flag and checkmark exclude each other: showing one hides the other, but hiding one does not
// bring the other back.
void BaseInObject::SetCheckmarkActivity(bool value) {
  if (value) ShowMark(flag_, flagprefab, false);
  ShowMark(checkmark_, checkmarkprefab, value);
}

void BaseInObject::SetFlagActivity(bool value, int number) {
  if (value) ShowMark(checkmark_, checkmarkprefab, false);
  ShowMark(flag_, flagprefab, value);
  UpdateFlag(number);
}

// Does nothing until a flag has been made. A hidden flag still takes the number.
void BaseInObject::UpdateFlag(int number) {
  if (Alive(flag_)) flag_->Require<ObjectFlag>().SetNumber(number);
}

HudBar* BaseInObject::Bar(HudBar*& bar, const Template& prefab) {
  // Compares addresses to tell whether the caller wants the object's own work bar; other bars are
  // not mirrored. On a flipped object an offset of (30, 10) becomes (-30, 10).
  const bool mirrored = Flip && &bar == &workBar_;
  if (!bar && IsAlive())
    bar = &MakeMark(prefab, offsetWorkBar * Vec2(mirrored ? -1 : 1, 1)).Require<HudBar>();
  // A bar that was destroyed keeps its non-null pointer, so it is not made again and callers get
  // null.
  return Alive(bar) ? bar : nullptr;
}

HudBar* BaseInObject::WorkBar() { return Bar(workBar_, workbarprefab); }

std::optional<float> BaseInObject::ShownBarTop() const {
  std::optional<float> top;
  // The first bar found supplies the starting value, so a top below 0 counts as well.
  for (const SceneObject* mark : marks_)
    if (Alive(mark) && mark->IsActive() && mark->Get<HudBar>())
      top = std::max(top.value_or(mark->WorldRect().max.y), mark->WorldRect().max.y);
  return top;
}
HudBar* BaseInObject::WorkBar(float duration) { return NeedsBar(duration) ? WorkBar() : nullptr; }

SceneObject* BaseInObject::MakeEffect(const Template& prefab, Vec2 position) {
  return prefab ? &prefab.Instantiate(nullptr, position) : nullptr;
}

SceneObject* BaseInObject::PlayEffect(const Template& prefab, Vec2 position) {
  SceneObject* effect = MakeEffect(prefab, position);
  if (effect) effect->DestroyAfter(kEffectLife);
  return effect;
}

// Chips fly behind the object when the character stands behind it.
void BaseInObject::SortEffect(const SceneObject& effect, Vec2 positionChar) const {
  for (Renderer* part : effect.GetAllBelow<Renderer>()) part->order = Position().y < positionChar.y ? -1 : 1;
}

// Without a template there is no effect, and so nothing to sort.
void BaseInObject::PlayOneShotUseEffect(Vec2 positionUse, Vec2 positionChar, bool checkOrder) {
  const SceneObject* effect = PlayEffect(effectUsePrefab, positionUse);
  if (effect && checkOrder) SortEffect(*effect, positionChar);
}
