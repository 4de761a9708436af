/*
 * Boots small levels written as text, plays them through taps and pointer moves, and reads the HUD
 * back by the paths of its objects. The fixture adds path lookups and timed waits to the level
 * fixture it builds on. A test first calls Boot with the shared road and any extra lines, then
 * acts through the player, the level or the rules, and checks texts, sizes, colours or places.
 * Those that measure time dismiss the start tip first, so that their seconds count from a known
 * moment.
 */
#include "data/user_data.h"
#include "foundation/windows/window_manager.h"
#include "hud/game_gui_manager.h"
#include "hud/popups.h"
#include "hud/windows/panel_finish.h"
#include "level/level_task_controller.h"
#include "objects/base_in_object.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/transition_manager.h"
#include "support/level_fixture.h"

namespace {

using testing::HasSubstr;

// The log stands on the road between the camp and far, so far is out of reach until the log is
// cleared. Clearing it costs food, which comes from near or from an added stock line. It is also
// the one task here, so a test that adds no other task wins with that order.
const std::string kRoad =
    "task act_clear_wood01\ntimes 20 35 40 50\nroad -800,0 800,0\nby tent01 -700,180\n"
    "on log=obst_wood01 400,0\nby near=food02 -400,-130\nby far=food02 650,-130\n";

class HudTest : public LevelTest {
 protected:
  static bool Shown(const std::string& path) { return !Player::FindAll(path).empty(); }
  // The first match is taken, and at() throws when there is none, so a wrong path ends the test
  // there.
  static SceneObject& At(const std::string& path) { return *Player::FindAll(path).at(0); }
  static Text& TextAt(const std::string& path) { return At(path).Require<Text>(); }

  [[nodiscard]] bool Appears(const std::string& path, float seconds = Player::kPatience) {
    return player.PassUntil([&] { return Shown(path); }, seconds);
  }
  // Returns as soon as the object is gone, and false only when the whole time has run out. A test
  // that expects false therefore shows that the object stayed, and also moves the game on by those
  // seconds.
  [[nodiscard]] bool Goes(const std::string& path, float seconds) {
    return player.PassUntil([&] { return !Shown(path); }, seconds);
  }
  // Moves the pointer without pressing, so that only hovering is tested. The thing needs a tap
  // point: value() throws if it has none.
  void PointAt(const std::string& id) {
    const auto point = PointerDispatcher::TapPointOf(LevelPlayer::Find(id)->Object());
    player.Post({InputEvent::Kind::PointerMove, point.value()});
    player.Frames(2);
  }
  // A failed ASSERT in here leaves only this helper, and the calling test runs on.
  void StartClock() {
    ASSERT_TRUE(Appears("StartTip"));
    player.TapAt({0, 400});
    ASSERT_FALSE(Shown("StartTip"));
  }
};

// The sheet is 60 high plus 40 for a line: 180 with three tasks, 100 with one and 60 with none.
TEST_F(HudTest, TasksDoneTogetherAreStruckOutInTurnAndTheSheetShrinks) {
  Boot(kRoad + "task act_take_food 1\ntask act_take_wood 1\n");
  EXPECT_EQ(At("Tasks").Size().y, 180);
  EXPECT_THAT(TextAt("Task2").text, HasSubstr("(0/1)"));
  EXPECT_FALSE(Shown("GemBlock"));

  // Both tasks are met by one call. The food count goes past its target and reads 2/1, as it is
  // not cut off at 1.
  Rules().AddResources({{Resource::Types::Food, 2}, {Resource::Types::Wood, 1}}, true);
  EXPECT_THAT(TextAt("Task2").text, HasSubstr("(2/1)"));
  ASSERT_TRUE(Goes("Task2", 2));
  // Task3 was done at the same moment as Task2, yet must still be there 1.5 seconds after that
  // line has gone.
  EXPECT_FALSE(Goes("Task3", 1.5f));
  player.Pass(2);
  EXPECT_FALSE(Shown("Task3"));
  EXPECT_EQ(At("Tasks").Size().y, 100);
  EXPECT_EQ(TextAt("FoodBlock/Count").text, "2");

  // The last one done leaves the empty sheet.
  LevelTaskController::I().DoAllTasks();
  ASSERT_TRUE(Goes("Task1", 2));
  player.Pass(1);
  EXPECT_TRUE(Shown("Tasks"));
  EXPECT_EQ(At("Tasks").Size().y, 60);
}

// A landmark counts its levels: a target of 2 is one tower raised twice, not two towers.
TEST_F(HudTest, ATaskOnTheLevelsOfOneThingCountsItsLevels) {
  // The tent task has no number, and its line asks for level 2, because the camp already stands at
  // level 1.
  Boot(kRoad + "task act_build_oracle01 2\ntask act_build_tent01\n");
  EXPECT_EQ(TextAt("Task2").text,
            "Raise the stargazer's tower level by level\u00a0<color=#011960FF>(0/2)</color>");
  EXPECT_THAT(TextAt("Task3").text, HasSubstr("Enlarge the camp to level 2"));
  // The long line sets the size of the box.
  for (const char* line : {"Task1", "Task3"})
    EXPECT_EQ(TextAt(line).FittedSize(), TextAt("Task2").FittedSize());
  // Reads a line of the start window, which names the target alone: (2), where the task sheet has
  // (0/2). A task written without a number shows (1).
  const auto startLine = [](const char* block) -> std::string {
    return ZMT_WindowManager::I().GetWindow("PanelStart")->Object().Find(block)->Require<Text>().text;
  };
  EXPECT_EQ(startLine("Block2/Label"),
            "Raise the stargazer's tower level by level\u00a0<color=#011960FF>(2)</color>");
  EXPECT_THAT(startLine("Block1/Label"), HasSubstr("(1)"));
}

// The pointer rests on the log while the food is carried home, so the colour of the price has to
// change without a new pointer move.
TEST_F(HudTest, TheTooltipFollowsThePointerAndTheStock) {
  Boot(kRoad + "by corner=tree01 -950,-200 from -800,0\n");
  player.Resize("1024x768");
  level->Take("near");
  PointAt("log");
  EXPECT_EQ(TextAt("ActionInfo/Needs/Count").color, kShortColor);
  ASSERT_TRUE(EverybodyComesHome());
  EXPECT_EQ(TextAt("ActionInfo/Needs/Count").color, kEnoughColor);

  // The tree is close to the left edge, so its tooltip has to lie wholly to the right of the
  // tree's own x of -950.
  PointAt("corner");
  EXPECT_GT(At("ActionInfo").WorldRect().min.x, -950);
  PointAt("far");
  EXPECT_EQ(TextAt("ActionInfo/Gives/Count").text, "2");
  player.Post({InputEvent::Kind::PointerMove, {0, 400}});
  EXPECT_TRUE(Goes("ActionInfo", 0.1f));
  level->Tap("log");
  EXPECT_FALSE(Shown("ActionInfo"));
}

// Two refusals are covered: too little in stock for the bog, and no way through to the edge. Both
// notices pass by themselves.
TEST_F(HudTest, ARefusedOrderSaysWhyForAMoment) {
  Boot(kRoad + "stock wood 4\nby bog=obst_swamp01 0,160\nby edge=food01 950,-100\n");
  player.Resize("1024x768");
  level->Tap("bog");
  std::vector<std::string> missing;
  for (const SceneObject* count : Player::FindAll("NoResources/Row"))
    missing.push_back(count->GetBelow<Text>()->text);
  // The level has 4 wood and wood is flagged as short, so a row of 1 is the amount missing and not
  // the price.
  EXPECT_THAT(missing, testing::ElementsAre("1", "1"));
  player.Pass(0.3f);
  EXPECT_GT(At("WoodBlock/Red").Require<Image>().color.a, 0.5f);
  EXPECT_EQ(At("StoneBlock/Red").Require<Image>().color.a, 0);
  // The notice takes the tooltip's place while it lasts. The pointer has not left the bog, so the
  // tooltip comes back afterwards without another move.
  EXPECT_FALSE(Shown("ActionInfo"));
  EXPECT_TRUE(Goes("NoResources", 1.1f));
  EXPECT_TRUE(Appears("ActionInfo", 0.1f));

  level->Tap("edge");
  player.Pass(1);
  // The view is 768 high to either side of its middle, which at 4:3 makes 1024 to the right edge.
  // The half is for rounding.
  EXPECT_LE(At("PathBlocked").WorldRect().max.x, 1024.5f);
  // A second tap starts the notice's time afresh. It is still up 1.2 seconds later, 2.2 after the
  // first tap, and gone 0.3 seconds after that.
  level->Tap("edge");
  EXPECT_FALSE(Goes("PathBlocked", 1.2f));
  EXPECT_TRUE(Goes("PathBlocked", 0.3f));
  EXPECT_EQ(At("WoodBlock/Red").Require<Image>().color.a, 0);
}

// A notice over a thing at the top of the view, and the goods that an order there costs, keep off the clock.
TEST_F(HudTest, WhatRisesOverAThingAtTheTopStaysUnderTheHud) {
  // The top of the view is at 768 and the HUD takes 200 of it, which leaves 568, with half a unit
  // for rounding.
  constexpr float kUnderHud = 768 - 200 + 0.5f;
  Boot(kRoad +
       "stock food 5\nroad -300,0 -300,560\non high=obst_wood01 -300,540\n"
       "road 200,0 200,560\non low=obst_wood01 200,250\non behind=obst_wood01 200,540\n");
  player.Resize("1024x768");
  // The other log on this road, at 250, bars the way to this one at 540, so the tap brings up the
  // blocked notice.
  level->Tap("behind");
  ASSERT_TRUE(Appears("PathBlocked"));
  EXPECT_LE(At("PathBlocked").WorldRect().max.y, kUnderHud);

  level->Tap("high");
  ASSERT_TRUE(Appears("ResourcePopup"));
  float top = -768;
  // The goods move as they are shown, so their highest edge is gathered frame by frame until the
  // last of them has gone.
  do {
    for (const char* part : {"ResourcePopup/Icon", "ResourcePopup/Count"})
      for (const SceneObject* shown : Player::FindAll(part)) top = std::max(top, shown->WorldRect().max.y);
    player.Frames();
  } while (Shown("ResourcePopup"));
  // Without this the limit below would also hold for goods that never came near the top, or for a
  // top still at its starting value.
  EXPECT_GT(top, 400);
  EXPECT_LE(top, kUnderHud);
}

TEST_F(HudTest, ABonusBarTakesATapOnlyWhenFullAndThenDrains) {
  Boot(kRoad + "bonus speed\n");
  EXPECT_FALSE(Shown("WorkBar") || Shown("WorkerBar") || Shown("ResourceBar"));
  // Only the speed bonus is named in the level, so the other three bars are absent and leave no
  // gap beside it.
  EXPECT_NEAR(At("SpeedBar").WorldRect().Center().x, 0, 0.5f) << "a bar alone stands in the middle";
  StartClock();
  player.Pass(5);
  EXPECT_FALSE(At("SpeedBar").Require<Button>().interactable);

  ASSERT_TRUE(Appears("SpeedBar/Glow", 60));
  // A full bar swells, so its scale is read a moment after the glow appears. The tap has to put it
  // back to exactly 1.
  player.Pass(0.15f);
  EXPECT_GT(At("SpeedBar").Scale().x, 1);
  level->Tap("+speed");
  EXPECT_EQ(At("SpeedBar").Scale().x, 1);
  // Halfway through the bonus half of the spent bar is left, and it disappears when the bonus
  // ends.
  player.Pass(Rules().Bonus(LevelBonus::Kind::Speed).Duration() / 2);
  EXPECT_NEAR(At("SpeedBar/Spend").Require<Image>().fill, 0.5f, 0.05f);
  EXPECT_TRUE(Goes("SpeedBar/Spend", 20));
}

TEST_F(HudTest, ALostStarFliesOffAndTheFinishShowsThoseThatAreLeft) {
  Boot(kRoad + "stock food 2\n");
  StartClock();
  // The third star is kept until second 20, the first of the level's times. This wait stops just
  // short of it and leaves the clock at 19.5.
  EXPECT_FALSE(Goes("Marker3/Star", 19.5f));
  // The bar empties over the last of the times, 50 seconds: 1 - 19.5 / 50 = 0.61.
  EXPECT_NEAR(At("TimeBar").Require<Image>().fill, 0.61f, 0.01f);
  EXPECT_TRUE(Goes("Marker3/Star", 3));
  level->Follow({"log"});
  // Taken from the rules after the win, so that the window and the saved record are both held to
  // the same sum.
  const int total = Rules().Scores() + Rules().TimeScore();
  ASSERT_GT(Rules().TimeScore(), 0);

  player.Reach("PanelFinish/Continue");
  player.Pass(1);
  EXPECT_TRUE(Shown("PanelFinish/First/Star") && Shown("PanelFinish/Second/Star"));
  EXPECT_FALSE(Shown("PanelFinish/Third/Star"));
  EXPECT_FALSE(Shown("PanelFinish/Relaxed"));
  EXPECT_EQ(TextAt("Points/Value").text, std::to_string(total));
  EXPECT_EQ(UserData::I().GetLevelDump(kNumber)->BestScore, total);

  // Minutes run on past the hour: 3725 seconds are 62:05. A time is rounded before it is split, so
  // 59.9996 gives 01:00 and not 00:60.
  At("PanelFinish").Require<PanelFinish>().Init(0, 3725, 59.9996f, 0, 0);
  EXPECT_EQ(TextAt("Time/Value").text, "62:05");
  EXPECT_EQ(TextAt("BestTime/Value").text, "01:00");
}

TEST_F(HudTest, RelaxModeKeepsEveryStarAndShowsNoTime) {
  Boot(kRoad + "stock food 2\n", UserData::kRelaxMode);
  StartClock();
  // 60 seconds are more than the last of the level's times, so in a timed mode the star would be
  // long gone.
  EXPECT_FALSE(Goes("Marker3/Star", 60));
  level->Follow({"log"});
  ASSERT_TRUE(Appears("PanelFinish/Third/Star"));
  EXPECT_FALSE(Shown("PanelFinish/Times"));
  EXPECT_TRUE(Shown("PanelFinish/Relaxed"));
  player.Tap("PanelFinish/Restart");
  EXPECT_TRUE(Appears("PanelStart"));
}

TEST_F(HudTest, EveryScoreFlightArrivesOnce) {
  Boot(kRoad);
  int arrivals = 0;
  // The targets include the starting point itself, one straight above and one a single unit away,
  // where a flight has no length, no sideways part or hardly any way to go.
  for (const Vec2 to : {Vec2(0, 0), Vec2(0, 500), Vec2(-1, 0), Vec2(700, -600)})
    GameGUIManager::I().ShowEndPopupScores({0, 0}, to, 10, [&] { ++arrivals; });
  player.Pass(2);
  EXPECT_EQ(arrivals, 4);
  EXPECT_FALSE(Shown("ScorePopup"));
}

TEST_F(HudTest, ThePauseHoldsThroughItsQuestionsAndEveryWayOutAsksFirst) {
  Boot(kRoad);
  StartClock();
  player.Tap("Pause");
  player.Tap("PanelPause/Settings");
  // Read with the settings open over the pause. Closing them and answering No three times must not
  // let the clock move.
  const float time = Rules().PassedTime();
  player.Tap("PanelSettings/Ok");
  for (const char* way : {"PanelPause/Map", "PanelPause/Menu", "PanelPause/Restart"}) {
    player.Tap(way);
    player.Tap("PanelYesNo/No");
  }
  player.Reach("PanelPause/Continue");
  EXPECT_EQ(Rules().PassedTime(), time);
  player.Tap("PanelPause/Continue");
  player.Pass(2);
  EXPECT_GT(Rules().PassedTime(), time + 1);

  // Going to the background brings up the pause by itself, so the pause button is not tapped
  // before Restart.
  Engine::I().OnBackground(true);
  player.Tap("PanelPause/Restart");
  player.Tap("PanelYesNo/Yes");
  player.Tap("PanelStart/Ok");
  StartClock();
  player.Pass(1);
  // The restarted level counts from zero, with nothing carried over from the run before.
  EXPECT_NEAR(Rules().PassedTime(), 1, 0.2f);
}

TEST_F(HudTest, ThePauseAndTheFinishBothLeadToTheMap) {
  const auto onMap = [] { return Scenes::I().CurrentIndex() == TransitionManager::ID_SCENE_MAP; };
  Boot(kRoad);
  player.Tap("Pause");
  player.Tap("PanelPause/Map");
  player.Tap("PanelYesNo/Yes");
  ASSERT_TRUE(player.PassUntil(onMap));
  // One more frame runs on the map, so that the delta read next belongs to the new scene.
  player.Frames();
  EXPECT_GT(Time::Delta(), 0) << "the pause has outlived its level";

  Boot(kRoad + "stock food 2\n");
  level->Follow({"log"});
  player.Tap("PanelFinish/Continue");
  EXPECT_TRUE(player.PassUntil(onMap));
}

}  // namespace
