#include <limits>

#include "level/level_task_controller.h"
#include "objects/base_in_object.h"
#include "platform/gfx/sprite_renderer.h"
#include "support/level_fixture.h"

namespace {

using enum Resource::Types;

const std::string kRoad = "road -800,0 800,0\nby tent01 -700,180\n";

TEST_F(LevelTest, ATaskCountsUntilItIsDoneAndThenNoMore) {
  Boot("task act_take_wood 30\ntask act_clear_wood01\n" + kRoad + "on log=obst_wood01 400,0\nstock food 9");
  LevelTaskController& tasks = LevelTaskController::I();
  std::vector<int> woodTotals;
  std::vector<std::string> done;
  const Owner listener;
  tasks.OnTaskUpdated.Subscribe(&listener, [&](const Task& task) {
    if (task.Key == "act_take_wood") woodTotals.push_back(task.Value);
  });
  tasks.OnTaskComplete.Subscribe(&listener, [&](const Task& task) { done.push_back(task.Key); });

  // The stock total is followed down as well as up, until it first reaches the target.
  BaseInObject* log = LevelPlayer::Find("log");
  for (const int total : {10, 25, 18, 30, 12, 50}) {
    const int change = total - Stock(Wood);
    if (change > 0) Rules().AddResources({{Wood, change}}, false);
    if (change < 0) Rules().TakeResources({{Wood, -change}}, log);
  }
  EXPECT_EQ(woodTotals, (std::vector{10, 25, 18, 30}));
  EXPECT_EQ(done, std::vector<std::string>{"act_take_wood"});
  EXPECT_FALSE(tasks.AllTaskDone());

  level->Follow({"log"});
  EXPECT_EQ(done, (std::vector<std::string>{"act_take_wood", "act_clear_wood01"}));
  tasks.UpdateTask("act_clear_wood01", 1);
  tasks.UpdateTask("act_take_gold", 1);
  EXPECT_EQ(done.size(), 2u);
  EXPECT_EQ(tasks.Tasks().at(1).Value, 1);
}

// The pins that stand, each by the id of the object under it.
std::vector<std::string> Pinned(const std::vector<std::string>& ids) {
  std::vector<std::string> pinned;
  for (const SceneObject* marker : Player::FindAll("Marker"))
    for (const std::string& id : ids) {
      const BaseInObject* object = LevelPlayer::Find(id);
      const Vec2 place = object->Object().Position() + object->OffsetPanelsTop;
      if (glm::distance(marker->Parent()->WorldPosition(), place) < 1) pinned.push_back(id);
    }
  return pinned;
}

TEST_F(LevelTest, PinsStandOverWhatATaskStillAsksFor) {
  const std::string farms =
      "upgrades farm 2\nby low=farm00 -300,180 drop -150,150\nby high=farm02 200,180 drop 350,150\n";
  const struct {
    std::string source;
    std::vector<std::string> pinned;
  } cases[] = {{"task act_build_farm02\n" + farms, {"low"}},
               {"task act_build_tent01\nupgrades tent 2\n" + farms, {"camp"}},
               {"task act_take_wood 30\n" + farms, {}}};
  for (const auto& [source, pinned] : cases) {
    SCOPED_TRACE(source.substr(0, source.find('\n')));
    Boot(source + "road -800,0 800,0\nby camp=tent01 -700,180\nstock food 99 wood 99 stone 99 gold 99");
    EXPECT_EQ(Pinned({"low", "high", "camp"}), pinned);
  }

  // A farm keeps its pin while it is built, and loses it when a worker sets out for the level asked for.
  Boot("task act_build_farm02\n" + farms + kRoad + "stock food 99 wood 99 stone 99 gold 99");
  level->Take("low");
  EXPECT_TRUE(player.PassUntil([] { return LevelPlayer::Find("low")->Object().Name() == "farm01"; }, 60));
  EXPECT_EQ(Player::FindAll("Marker").size(), 1u);
  level->Take("low");
  EXPECT_TRUE(player.PassUntil([] { return Player::FindAll("Marker").empty(); }, 5));
}

// A pin bobs down to its root. Over a farm that makes food while it waits for its upgrade, it bobs above the
// farm's bar instead of across it.
TEST_F(LevelTest, APinBobsAboveTheBarOfItsThing) {
  Boot("task act_build_farm02\nupgrades farm 2\nby farm=farm01 -300,180 drop -150,150\n" + kRoad);
  const BaseInObject* farm = LevelPlayer::Find("farm");
  const SceneObject& marker = *Player::FindAll("Marker").at(0);
  level->Begin();
  ASSERT_TRUE(player.PassUntil([&] { return farm->ShownBarTop().has_value(); }, 10));
  // It glides up as the bar comes.
  player.Pass(0.5f);
  float clearance = std::numeric_limits<float>::infinity();
  player.afterFrame = [&] {
    if (const auto top = farm->ShownBarTop())
      clearance = std::min(clearance, marker.WorldRect().min.y - *top);
  };
  player.Pass(2);
  player.afterFrame = nullptr;
  ASSERT_TRUE(Alive(&marker));
  EXPECT_GE(clearance, 0);
}

// The strongest glow over an object in the next while, and whether it glows at the end of it.
std::pair<float, bool> Glow(Player& player, const std::string& id, float seconds) {
  float brightest = 0;
  player.afterFrame = [&] {
    for (const SceneObject* child : LevelPlayer::Find(id)->Object().Children())
      if (child->Name().starts_with("Overlay"))
        brightest = std::max(brightest, child->Require<SpriteRenderer>().color.a);
  };
  player.Pass(seconds);
  player.afterFrame = nullptr;
  return {brightest, LevelPlayer::Find(id)->IsPinging()};
}

TEST_F(LevelTest, ATapThatCannotBeServedPulsesWhatWouldServeIt) {
  Boot("task act_clear_wood01\n" + kRoad +
       "on log=obst_wood01 400,0\nby near=food02 -400,-130\nby far=food02 650,-130\nstock food 0");
  player.Pass(1.5f);
  // Too little food: every supplier of food flashes, and those that can be ordered glow again after it.
  level->Tap("log");
  const auto [nearPulse, nearGlows] = Glow(player, "near", 1);
  EXPECT_GT(nearPulse, 0.9f);
  EXPECT_TRUE(nearGlows);
  level->Tap("log");
  const auto [farPulse, farGlows] = Glow(player, "far", 1);
  EXPECT_GT(farPulse, 0.9f);
  EXPECT_FALSE(farGlows) << "the log still cuts it off";

  // Out of reach: what stands in the way turns red twice, and white again.
  float reddest = 1;
  player.afterFrame = [&] {
    reddest = std::min(reddest, LevelPlayer::Find("log")->Object().Require<SpriteRenderer>().color.g);
  };
  level->Tap("far");
  player.Pass(1.5f);
  player.afterFrame = nullptr;
  EXPECT_LT(reddest, 0.4f);
  EXPECT_EQ(LevelPlayer::Find("log")->Object().Require<SpriteRenderer>().color, Color{});
}

}  // namespace
