/*
 * Leads the player through a chain of steps, in which a handler ends the present step with
 * EndStep, clears its arrows and hint, and listens for the event that starts the next. Objects are
 * looked up at Launch where a quick player might clear them too early, and a step whose objects
 * are ordered already is passed over by calling the next handler directly. The arrow maps hold the
 * objects still to be ordered, so an empty map means that the step is done. The last order stops
 * the tutorial.
 */
#include "tutorial/scripted/tutorial_01.h"

#include "level/game_manager.h"
#include "objects/buildings/build_object.h"

using enum ArrowSide;

namespace {

constexpr int kFoodSources = 3;
constexpr float kBushDelay = 2, kSawmillDelay = 1, kFarewellDelay = 1;
const HintPlace kUsualPlace = HintPlace::At({0.5f, 0.3f});
// Heights run from 0 at the bottom of the screen to 1 at the top, so this box stands at a tenth of
// the height.
const HintPlace kLowPlace = HintPlace::At({0.5f, 0.1f});

// Throws instead of returning null, so callers use the result unchecked.
BaseInObject* First(std::string_view namePart) {
  return BaseTutorial::Required(GameManager::I().GetObjectOnNamePart(namePart), namePart);
}

}  // namespace

bool Tutorial_01::TakeArrow(ArrowMap& arrows, BaseInObject* object) {
  // The entry leaves the map together with its arrow, so a second order for the same object
  // returns false.
  const auto entry = arrows.extract(object);
  if (entry) HideArrow(entry.mapped());
  return !entry.empty();
}

void Tutorial_01::Launch() {
  BaseTutorial::Launch();
  // The sources found so far are passed as exceptions, so each turn finds the next nearest one.
  // With fewer than three in the level, Required throws and ends the loop.
  Objects foods;
  while (foods.size() < kFoodSources) foods.push_back(Required(Nearest("food", foods), "food"));
  obstwood = Required(Nearest("obst_wood01"), "obstwood");
  // The nearest gold is the exception here, which makes this the second nearest.
  gold2 = Required(Nearest("gold", {Nearest("gold")}), "gold2");
  targetSwamp = Nearest("obst_swamp01");
  // Looked up now, since a quick player may have cleared them before their phase; a level that lacks them
  // fails there, or ends its lesson there.
  stone = GameManager::I().GetObjectOnNamePart("stone");
  gold = GameManager::I().GetObjectOnNamePart("gold");
  bushes = AllByDistance("obst_bush01");

  // Both stay locked until the last food arrow is gone, so that the food is ordered before them.
  Lock(obstwood);
  Lock(gold2);
  // The tap that starts the level may have ordered a basket already.
  for (BaseInObject* food : foods)
    if (!AlreadyOrdered(food)) foodArrows[food] = PointAt(food, Top);
  ShowHint("hint_1_1", kUsualPlace);
  Listen(Orders(), &Tutorial_01::FirstFood_AddedInOrder);
}

void Tutorial_01::FirstFood_AddedInOrder(BaseInObject* obj) {
  // Orders for other objects change nothing. With three arrows, the first two orders return here
  // and the third goes on.
  if (!TakeArrow(foodArrows, obj) || !foodArrows.empty()) return;
  EndStep();
  Unlock(obstwood);
  Unlock(gold2);
  HideHint();
  // Only arrivals after the last food order count, since nothing listened for them before.
  Listen(Arrivals(), &Tutorial_01::OnArriveHomeFirstFood);
}

void Tutorial_01::OnArriveHomeFirstFood() {
  EndStep();
  BaseInObject* wood = First("obst_wood01");
  if (AlreadyOrdered(wood)) return Obst_Wood02_AddedInOrder();
  PointAt(wood, Bot);
  ShowHint("hint_1_2", kUsualPlace);
  Listen(Orders(), &Tutorial_01::Obst_Wood02_AddedInOrder);
}

void Tutorial_01::Obst_Wood02_AddedInOrder() {
  EndStep();
  HideArrowsAndHint();
  Listen(Arrivals(), &Tutorial_01::OnArriveHomeObstWood2);
}

void Tutorial_01::OnArriveHomeObstWood2() {
  EndStep();
  Required(stone, "stone");
  Required(gold, "gold");
  for (const auto& [source, side] : {std::pair(stone, Left), {gold, Bot}})
    if (!AlreadyOrdered(source)) stoneGoldArrows[source] = PointAt(source, side);
  // With no arrow left to take, no order could empty the map, so the lesson goes on at once.
  if (stoneGoldArrows.empty()) return StoneGoldOrdered();
  ShowHint("hint_1_3", kUsualPlace);
  Listen(Orders(), &Tutorial_01::StoneGold_AddedInOrder);
}

void Tutorial_01::StoneGold_AddedInOrder(BaseInObject* obj) {
  if (!TakeArrow(stoneGoldArrows, obj)) return;
  // A source ordered before this step has no arrow and counts as picked up: one arrow left gives 2
  // - 1 = 1.
  Log::Info("Stone/Gold picked up. Count: {}/2", 2 - stoneGoldArrows.size());
  if (stoneGoldArrows.empty()) StoneGoldOrdered();
}

void Tutorial_01::StoneGoldOrdered() {
  EndStep();
  HideHint();
  Log::Info("Both stone and gold collected, starting bush phase with delay...");
  CallAfter(kBushDelay, [this] {
    Log::Info("Starting bush phase now...");
    StartBushPhase();
  });
}

void Tutorial_01::StartBushPhase() {
  Log::Info("StartBushPhase called");
  if (bushes.size() < 2) return Log::Error("{} bush not found!", bushes.empty() ? "First" : "Second");
  // The list is sorted by distance from the camp, so the nearest two stay.
  bushes.resize(2);
  Log::Info("Found bushes: {}, {}", bushes[0]->Object().Name(), bushes[1]->Object().Name());
  // A bush that a quick player has cleared or ordered already needs no arrow.
  for (BaseInObject* bush : bushes) {
    // A bush that is gone raises no OnDestroyed any more. It is counted here, or the count would
    // never reach 2.
    if (!Alive(bush)) {
      ++bushesCleared;
      continue;
    }
    if (!AlreadyOrdered(bush)) bushArrows[bush] = PointAt(bush, LeftBot);
    // A bush without an arrow is listened to as well, because its clearing still has to be
    // counted.
    Listen(bush->OnDestroyed, &Tutorial_01::BushOnDestroyed_Phase4);
  }
  if (bushesCleared == 2) return BushesCleared();
  // It counts clearings, not orders.
  if (!bushArrows.empty()) {
    ShowHint("hint_1_4", kUsualPlace);
    KeepHint();
  }
  Listen(Orders(), &Tutorial_01::Bush_AddedInOrder);
  Log::Info("Bush phase setup complete - arrows shown and hint displayed");
}

void Tutorial_01::BushOnDestroyed_Phase4() {
  // The count goes up inside the log call, so removing the call would stall the lesson.
  Log::Info("Bush cleared. Count: {}", ++bushesCleared);
  if (bushesCleared == 2) BushesCleared();
}

void Tutorial_01::BushesCleared() {
  Log::Info("Both bushes cleared, starting swamp phase...");
  EndStep();
  HideArrowsAndHint();
  // Listen wraps its handlers in Attempt, but a delayed call runs outside them, and First throws
  // when the level has no sawmill.
  CallAfter(kSawmillDelay, [this] { Attempt([this] { HandleSawmill(); }); });
}

void Tutorial_01::HandleSawmill() {
  auto& sawmill = First("sawmill")->Object().Require<BuildObject>();
  // A quick player may have built it, or ordered it, already.
  if (!sawmill.CanUpgrade()) return OnSawmillUpgrade();
  // This comes before the check for an order, so that a sawmill ordered early still moves the
  // lesson on when it is built.
  Listen(sawmill.OnSuccessUpgrade, &Tutorial_01::OnSawmillUpgrade);
  if (AlreadyOrdered(&sawmill)) return;
  PointAt(&sawmill, LeftBot);
  ShowHint("hint_1_5", kUsualPlace);
  Listen(Orders(), &Tutorial_01::OnSawmillAddedInOrder);
}

// EndStep is not called here, since it would also drop the subscription to OnSuccessUpgrade that
// starts the swamp step.
void Tutorial_01::OnSawmillAddedInOrder() { HideArrowsAndHint(); }

void Tutorial_01::OnSawmillUpgrade() {
  EndStep();
  HideArrowsAndHint();
  if (!targetSwamp) return Log::Error("Swamp not found!");
  if (AlreadyOrdered(targetSwamp)) return StopTutorial();
  Listen(targetSwamp->OnBecameAvailable, &Tutorial_01::TargetSwampOnOnBecameAvailable);
}

void Tutorial_01::TargetSwampOnOnBecameAvailable() {
  EndStep();
  // Looked up again, so the arrow goes to the swamp that is nearest now, which may not be the one
  // found at Launch.
  targetSwamp = Nearest("obst_swamp01");
  if (!targetSwamp) return Log::Error("Swamp not found!");
  Log::Info("Found swamp: {}", targetSwamp->Object().Name());
  PointAt(targetSwamp, LeftBot);
  ShowHint("hint_1_6", kLowPlace);
  Listen(Orders(), &Tutorial_01::OnSwampAddedInOrder);
  Log::Info("Swamp phase setup complete - arrow shown and hint displayed");
}

void Tutorial_01::OnSwampAddedInOrder() {
  StopTutorial();
  // Listen does nothing once the tutorial is stopped, so this subscription belongs to the
  // component itself and not to a step.
  targetSwamp->OnDestroyed.Subscribe(this, &Tutorial_01::SwampOnDestroyed_Phase5);
}

void Tutorial_01::SwampOnDestroyed_Phase5() {
  Log::Info("Swamp cleared, tutorial complete!");
  CallAfter(kFarewellDelay, [] { Log::Info("Tutorial completed successfully!"); });
}
