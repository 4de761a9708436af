#include "tutorial/scripted/tutorial_01.h"

#include "level/game_manager.h"
#include "objects/buildings/build_object.h"

using enum ArrowSide;

namespace {

constexpr int kFoodSources = 3;
constexpr float kBushDelay = 2, kSawmillDelay = 1, kFarewellDelay = 1;
const HintPlace kUsualPlace = HintPlace::At({0.5f, 0.3f});
const HintPlace kLowPlace = HintPlace::At({0.5f, 0.1f});

BaseInObject* First(std::string_view namePart) {
  return BaseTutorial::Required(GameManager::I().GetObjectOnNamePart(namePart), namePart);
}

}  // namespace

bool Tutorial_01::TakeArrow(ArrowMap& arrows, BaseInObject* object) {
  const auto entry = arrows.extract(object);
  if (entry) HideArrow(entry.mapped());
  return !entry.empty();
}

void Tutorial_01::Launch() {
  BaseTutorial::Launch();
  Objects foods;
  while (foods.size() < kFoodSources) foods.push_back(Required(Nearest("food", foods), "food"));
  obstwood = Required(Nearest("obst_wood01"), "obstwood");
  gold2 = Required(Nearest("gold", {Nearest("gold")}), "gold2");
  targetSwamp = Nearest("obst_swamp01");

  Lock(obstwood);
  Lock(gold2);
  for (BaseInObject* food : foods) foodArrows[food] = PointAt(food, Top);
  ShowHint("hint_1_1", kUsualPlace);
  Listen(Orders(), &Tutorial_01::FirstFood_AddedInOrder);
}

void Tutorial_01::FirstFood_AddedInOrder(BaseInObject* obj) {
  if (!TakeArrow(foodArrows, obj) || !foodArrows.empty()) return;
  EndStep();
  Unlock(obstwood);
  Unlock(gold2);
  HideHint();
  Listen(Arrivals(), &Tutorial_01::OnArriveHomeFirstFood);
}

void Tutorial_01::OnArriveHomeFirstFood() {
  EndStep();
  PointAt(First("obst_wood01"), Bot);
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
  BaseInObject* stone = First("stone");
  BaseInObject* gold = First("gold");
  stoneGoldArrows = {{stone, PointAt(stone, Left)}, {gold, PointAt(gold, Bot)}};
  ShowHint("hint_1_3", kUsualPlace);
  Listen(Orders(), &Tutorial_01::StoneGold_AddedInOrder);
}

void Tutorial_01::StoneGold_AddedInOrder(BaseInObject* obj) {
  if (!TakeArrow(stoneGoldArrows, obj)) return;
  Log::Info("Stone/Gold picked up. Count: {}/2", 2 - stoneGoldArrows.size());
  if (!stoneGoldArrows.empty()) return;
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
  BaseInObject* first = Nearest("obst_bush01");
  BaseInObject* second = Nearest("obst_bush01", {first});
  if (!second) return Log::Error("{} bush not found!", first ? "Second" : "First");
  Log::Info("Found bushes: {}, {}", first->Object().Name(), second->Object().Name());
  for (BaseInObject* bush : {first, second}) {
    bushArrows[bush] = PointAt(bush, LeftBot);
    Listen(bush->OnDestroyed, &Tutorial_01::BushOnDestroyed_Phase4);
  }
  ShowHint("hint_1_4", kUsualPlace);
  Listen(Orders(), &Tutorial_01::Bush_AddedInOrder);
  Log::Info("Bush phase setup complete - arrows shown and hint displayed");
}

void Tutorial_01::BushOnDestroyed_Phase4() {
  Log::Info("Bush cleared. Count: {}", ++bushesCleared);
  if (bushesCleared < 2) return;
  Log::Info("Both bushes cleared, starting swamp phase...");
  EndStep();
  HideArrowsAndHint();
  CallAfter(kSawmillDelay, [this] { Attempt([this] { HandleSawmill(); }); });
}

void Tutorial_01::HandleSawmill() {
  auto& sawmill = First("sawmill")->Object().Require<BuildObject>();
  PointAt(&sawmill, LeftBot);
  ShowHint("hint_1_5", kUsualPlace);
  Listen(Orders(), &Tutorial_01::OnSawmillAddedInOrder);
  Listen(sawmill.OnSuccessUpgrade, &Tutorial_01::OnSawmillUpgrade);
}

void Tutorial_01::OnSawmillAddedInOrder() { HideArrowsAndHint(); }

void Tutorial_01::OnSawmillUpgrade() {
  EndStep();
  HideArrowsAndHint();
  if (!targetSwamp) return Log::Error("Swamp not found!");
  Listen(targetSwamp->OnBecameAvailable, &Tutorial_01::TargetSwampOnOnBecameAvailable);
}

void Tutorial_01::TargetSwampOnOnBecameAvailable() {
  EndStep();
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
  targetSwamp->OnDestroyed.Subscribe(this, &Tutorial_01::SwampOnDestroyed_Phase5);
}

void Tutorial_01::SwampOnDestroyed_Phase5() {
  Log::Info("Swamp cleared, tutorial complete!");
  CallAfter(kFarewellDelay, [] { Log::Info("Tutorial completed successfully!"); });
}
