/*
 * Pins live in two maps: plain objects have theirs directly, buildings have theirs by controller
 * together with the level wanted. DoInit fills both from the tasks, OnLateUpdate keeps the pins in
 * place, and a routine begun by StartPing drives how visible they are. Hiding a pin sets its alpha
 * to 0, while DisablePin removes it from the maps and destroys it. The answer to missing resources
 * is separate and touches no pins.
 */
#include "level/level_task_ping_controller.h"

#include "data/level/level.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/overseer_controller.h"
#include "objects/buildings/build_object_controller.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/production_build_object.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace {

// The tasks, less their two digits, that ask for any building of a kind to reach a level.
constexpr std::string_view kExceptionBuildTaskKeys[] = {
    "act_build_farm", "act_build_sawmill", "act_build_quarry", "act_build_goldmine", "act_build_tent"};

bool HasLevels(const BuildObject* building) {
  return dynamic_cast<const ProductionBuildObject*>(building) || dynamic_cast<const CampObject*>(building);
}

// The camp's tasks count its upgrades, not its levels.
int LevelAskedFor(const std::string& taskKey, const BuildObject* building) {
  // A building without levels is wanted just once. Otherwise the last character must be a digit: a
  // key ending in 2 asks for an Upgrade of 2, or of 3 for a camp.
  if (!HasLevels(building)) return 1;
  return taskKey.back() - '0' + (dynamic_cast<const CampObject*>(building) ? 1 : 0);
}

// Alive comes first, because the node of a dead object must not be read.
bool StillStands(const BaseInObject* obj) { return Alive(obj) && !obj->node->IsFree; }

}  // namespace

void LevelTaskPingController::Describe(Fields& fields) {
  FIELDS(pinPrefab_, pingDuration_, pingInterval_, fadeInOutDuration_);
}

void LevelTaskPingController::DoInit(const Level& level) {
  for (const auto& task : {level.Task1, level.Task2, level.Task3})
    if (task && !task->Key.empty()) InitPins(task->Key);
  OverseerController::I().OnNotEnoughtResources.Subscribe(this,
                                                          &LevelTaskPingController::OnNotEnoughtResources);
}

std::string LevelTaskPingController::GetActionKey(const std::string& taskKey) {
  // Whatever stands before the first underscore becomes "act", so "get_wood05" turns into
  // "act_wood05". With no underscore the result is plain "act", which still leaves InitPins enough
  // characters to cut off two.
  return "act" + taskKey.substr(std::min(taskKey.find('_'), taskKey.size()));
}

// A stock total has no number in its key, so it matches no object and gets no pins.
void LevelTaskPingController::InitPins(const std::string& taskKey) {
  const std::string actionKey = GetActionKey(taskKey);
  const std::string stem = actionKey.substr(0, actionKey.size() - 2);
  const bool anyOfKind = std::ranges::count(kExceptionBuildTaskKeys, stem) > 0;
  const GameManager& game = GameManager::I();
  // The listed kinds match by the start of the key, so any building of the kind gets a pin; the
  // rest need the whole key.
  for (BaseInObject* obj :
       anyOfKind ? game.GetObjectsOnStartWithActionKey(stem) : game.GetObjectsOnActionKey(actionKey)) {
    const auto* building = dynamic_cast<BuildObject*>(obj);
    if (!building) {
      // Two tasks that ask for one object share its pin.
      if (!usedPins_.contains(obj)) usedPins_[obj] = MakePin(obj);
      continue;
    }
    const int need = LevelAskedFor(taskKey, building);
    // Where any building of the kind will do, one that is already high enough needs no pin.
    if (anyOfKind && building->Upgrade >= need) continue;
    // Keyed by controller, so the building is read afresh through BaseBuildObject whenever the pin
    // is placed or shown. A new entry begins without a pin, hence the test below.
    BuildObjectPin& pin = buildObjectsUsedPins_[building->buildObjectController];
    if (!pin.Pin) pin.Pin = MakePin(obj);
    // When several tasks want the same building, the highest level counts: 2 and then 3 leaves 3.
    pin.NeedUpgrade = std::max(pin.NeedUpgrade, need);
  }
}

SceneObject* LevelTaskPingController::MakePin(const BaseInObject* obj) {
  const Vec2 home = obj->Object().Position() + obj->OffsetPanelsTop;
  SceneObject& pin = pinPrefab_.Instantiate(GameManager::I().Canvas2D, home);
  // Starts invisible; ShowPins raises the alpha during the next fade.
  pin.Require<CanvasGroup>().alpha = 0;
  pinHomes_[&pin] = home;
  return &pin;
}

void LevelTaskPingController::OnLateUpdate() {
  for (const auto& [obj, pin] : usedPins_) Lift(obj, pin);
  for (const auto& [controller, pin] : buildObjectsUsedPins_) Lift(controller->BaseBuildObject, pin.Pin);
}

// A pin bobs down to its root, so over a thing whose bar shows it stands on the bar, which it would otherwise
// hide by turns; it glides there as the bar comes and goes. It is set only when its place changes, so that
// what keeps it clear of the HUD may move it.
void LevelTaskPingController::Lift(const BaseInObject* obj, SceneObject* pin) {
  constexpr float kGlideSpeed = 300;
  if (!Alive(obj) || !Alive(pin)) return;
  Vec2 home = obj->Object().Position() + obj->OffsetPanelsTop;
  if (const auto top = obj->ShownBarTop()) home.y = std::max(home.y, *top);
  // This is the place last set here, not the pin's actual position, so a shift made by other code
  // does not trigger a new move.
  Vec2& placed = pinHomes_[pin];
  if (placed == home) return;
  // At 300 units a second, a frame of 0.02 seconds moves the pin by at most 6.
  placed = MoveTowards(placed, home, kGlideSpeed * Time::Delta());
  pin->SetWorldPosition(placed);
}

void LevelTaskPingController::DisablePin(BaseInObject* obj) {
  // An object without a pin is ignored. The entry leaves the map before the pin is destroyed, so
  // later frames cannot reach it.
  if (const auto entry = usedPins_.extract(obj)) {
    pinHomes_.erase(entry.mapped());
    entry.mapped()->Destroy();
  }
}

void LevelTaskPingController::DisablePin(BuildObjectController* obj) {
  const auto entry = buildObjectsUsedPins_.find(obj);
  // The step in hand is counted as done. With 3 wanted, a building at Upgrade 1 keeps its pin,
  // since 2 is too low, and one at 2 loses it.
  if (entry == buildObjectsUsedPins_.end() || obj->BaseBuildObject->Upgrade + 1 < entry->second.NeedUpgrade)
    return;
  pinHomes_.erase(entry->second.Pin);
  entry->second.Pin->Destroy();
  buildObjectsUsedPins_.erase(entry);
}

void LevelTaskPingController::StartPing() {
  // A repeated call restarts the cycle; two workers at once would fight over the alpha.
  StopRoutines();
  StartRoutine(PingWorker());
}

Routine LevelTaskPingController::PingWorker() {
  for (;;) {
    co_await PingIteration();
    co_await Seconds(pingInterval_);
  }
}

Routine LevelTaskPingController::PingIteration() {
  float faded = 0;
  // A duration of 0 skips both fades, and with them the division.
  for (; faded < fadeInOutDuration_; faded += Time::Delta()) {
    ShowPins(faded / fadeInOutDuration_);
    co_await NextFrame();
  }
  ShowPins(1);
  // The first round holds here until StartLevel sets PingEnable, and only then does the shown time
  // begin to count.
  co_await Until([this] { return PingEnable; });
  co_await Seconds(pingDuration_);
  for (; faded > 0; faded -= Time::Delta()) {
    // The fade in can overshoot: with a duration of 0.5 and frames of 0.2, faded ends at 0.6,
    // which would give an alpha of 1.2 without the clamp.
    ShowPins(Clamp01(faded / fadeInOutDuration_));
    co_await NextFrame();
  }
  ShowPins(0);
}

void LevelTaskPingController::ShowPins(float alpha) {
  const auto show = [&](SceneObject* pin, bool wanted) {
    pin->Require<CanvasGroup>().alpha = wanted ? alpha : 0;
  };
  for (const auto& [obj, pin] : usedPins_) show(pin, StillStands(obj));
  for (const auto& [controller, pin] : buildObjectsUsedPins_) {
    const BuildObject* building = controller->BaseBuildObject;
    // A building that has reached the wanted level hides its pin even while the entry remains. One
    // without levels is judged by whether it still stands.
    show(pin.Pin, StillStands(building) && !(HasLevels(building) && building->Upgrade >= pin.NeedUpgrade));
  }
}

void LevelTaskPingController::OnNotEnoughtResources(const std::vector<Resource>& resources, BaseInObject*) {
  const auto missing = std::ranges::find_if_not(resources, [](Resource need) {
    return GameResourceManager::I().RequiredResourceExistMaxCharacters(need);
  });
  // An order with nothing missing, or an empty one, ends here. Otherwise just the first missing
  // resource is pointed at: the camp for workers, every supplier for the rest.
  if (missing == resources.end()) return;
  if (missing->Type == Resource::Types::Worker) return GameManager::I().campObject()->PingNoResource();
  for (BaseInObject* supplier : GameManager::I().GetObjectsWithResource(missing->Type))
    supplier->PingNoResource();
}
