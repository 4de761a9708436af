/*
 * Plays short levels from start to end and checks the rules behind them: clock and score, saving,
 * orders, bonuses, travel, level loading and the view. A level is booted from text, orders go in
 * as taps on named things, and the results are read from the rules, the stock, the workers or the
 * saved user data. Take gives one order and lets the test act while it is under way, while Follow
 * plays the listed orders through.
 */
#include "data/user_data.h"
#include "level/base_character.h"
#include "level/no_path_controller.h"
#include "level/overseer_controller.h"
#include "objects/buildings/camp_object.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/sprite_renderer.h"
#include "shell/transition_manager.h"
#include "support/level_fixture.h"

namespace {

using enum Resource::Types;

const std::string kRoad =
    "task act_clear_wood01\ntimes 20 30 40 50\nroad -800,0 800,0\nby tent01 -700,180\n"
    "on log=obst_wood01 400,0\nby near=food02 -400,-130\nby far=food02 650,-130\n";

TEST_F(LevelTest, AWinIsSavedAtOnceAndAnOverrunScoresNothing) {
  // Hard mode shortens the times: the third star's limit falls from 20 seconds to 13.
  Boot(kRoad, UserData::kHardMode);
  EXPECT_EQ(Rules().LevelStar3, 13);
  level->Take("near");
  // 60 seconds are past even the unshortened last time of 50, so the win earns neither stars nor
  // time score.
  player.Pass(60);
  level->Follow({"log"});
  EXPECT_EQ(Rules().TimeScore(), 0);
  // Kept in a local, as the restart ends the level whose rules hold it.
  const int score = Rules().Scores();
  player.KillAndRestart();
  const auto saved = UserData::I().GetLevelDump(kNumber);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->EarnedStars, 0);
  EXPECT_EQ(saved->BestScore, score);
}

// The finish window is still up when the game is killed, long before any scene change would save.
TEST_F(LevelTest, AWinKeepsItsAwardsThroughAKill) {
  Boot(kRoad);
  level->Follow({"near", "log"});
  ASSERT_EQ(UserData::I().GetLevelDump(kNumber).value().EarnedStars, 3);
  level->ReachFinishWindow();
  player.KillAndRestart();
  EXPECT_TRUE(UserData::I().GetLevel3StarsStatus(kNumber));
  for (const char* award : {"award_stars", "award_obstacles"})
    EXPECT_EQ(UserData::I().GetAward(award).Value, 1);
  EXPECT_GT(UserData::I().GetAward("award_food").Value, 0);
}

TEST_F(LevelTest, RelaxModeAndPauseStopTheClock) {
  Boot(kRoad, UserData::kRelaxMode);
  level->Follow({"near", "log"});
  EXPECT_EQ(Rules().PassedTime(), 0);

  Boot(kRoad);
  level->Take("near");
  // The pause has to stop the worker as well as the clock. He is on his way to near, and 20
  // seconds later its food is still not in stock.
  Rules().SetIsPause(true);
  const float time = Rules().PassedTime();
  player.Pass(20);
  EXPECT_EQ(Rules().PassedTime(), time);
  EXPECT_EQ(Stock(Food), 0);
}

// The log bars the way to far, and 1 food is too little for the log. Both orders are refused, so
// the stock stays whole and nobody leaves the camp.
TEST_F(LevelTest, ABlockedOrTooDearOrderCostsNothing) {
  Boot(kRoad + "stock food 1");
  level->Tap("far");
  const NoPathController& trail = *World::I().FindFirst<NoPathController>();
  EXPECT_GT(trail.Dots().size(), 20u);
  level->Tap("log");
  // The trail shown for far must fade by itself within this time.
  player.Pass(4);
  EXPECT_TRUE(trail.Dots().empty());
  EXPECT_EQ(Stock(Food), 1);
  EXPECT_TRUE(GameResourceManager::I().Characters.empty());
}

TEST_F(LevelTest, CancellingAPartlyServedOrderRefundsItAndSendsTheWorkerHome) {
  Boot(
      "task act_clear_wood03\nstock food 4\nroad -800,0 800,0\nby tent02 -700,180\n"
      "by far=food01 750,-130\nby jam=obst_wood03 -400,-160");
  // The order matters: far keeps one of the two workers away, so only the other reaches jam, which
  // needs two, and he waits there.
  level->Take("far");
  level->Take("jam");
  player.Pass(2);
  ASSERT_EQ(LevelPlayer::Find("jam")->WaitingWorkers, 1);
  EXPECT_EQ(Stock(Food), 0);
  // A second tap on a thing already ordered cancels the order. All 4 food are back at once, before
  // the worker is home.
  level->Tap("jam");
  EXPECT_EQ(Stock(Food), 4);
  ASSERT_TRUE(EverybodyComesHome());
  // The refunded order can be given again and carried through.
  level->Follow({"jam"});
}

// Two sent on one order keep lanes of their own, and at work both are seen in front of what they work on.
TEST_F(LevelTest, TwoSentTogetherWalkSideBySideAndWorkInFrontOfTheirThing) {
  Boot(
      "task act_clear_wood03\nstock food 4\nroad -800,0 800,0\nby tent02 -700,180\non jam=obst_wood03 500,0");
  level->Take("jam");
  const auto& crew = GameResourceManager::I().Characters;
  // Waits until the second worker is well along the road, which lies level at y 0, so a difference
  // in height comes from their lanes and not from the way out of the camp.
  ASSERT_TRUE(player.PassUntil([&] { return crew.size() == 2 && crew[1]->Object().Position().x > -300; }));
  EXPECT_GT(std::abs(crew[0]->Object().Position().y - crew[1]->Object().Position().y), 20);
  const auto working = [&] {
    return std::ranges::all_of(
        crew, [](const BaseCharacter* one) { return one->Stage() == BaseCharacter::Stages::Working; });
  };
  ASSERT_TRUE(player.PassUntil(working));
  const float jamY = LevelPlayer::Find("jam")->Object().Position().y;
  for (const BaseCharacter* one : crew) {
    // A greater y is further back and would be drawn behind the thing, so a worker standing there
    // is raised to order 1.
    const bool behind = one->Object().Position().y > jamY;
    EXPECT_EQ(one->Object().Require<SortingGroup>().order, behind ? 1 : 0);
  }
  // Makes sure that at least one of them does stand behind, or the raised order would go untested.
  EXPECT_TRUE(
      std::ranges::any_of(crew, [&](const BaseCharacter* one) { return one->Object().Position().y > jamY; }));
}

TEST_F(LevelTest, EachBonusActsWhileItRunsAndDrainsTheOthers) {
  Boot(kRoad + "bonus resource speed worker work");
  level->Take("near");
  level->Take("+worker");
  EXPECT_EQ(Rules().campObject()->MaxCharacters(), 2);
  // Starting one bonus empties the others, so speed cannot be started now.
  EXPECT_FALSE(Rules().Bonus(LevelBonus::Kind::Speed).CanActivate());
  ASSERT_TRUE(player.PassUntil([] { return Rules().campObject()->MaxCharacters() == 1; }, 60));

  // Measured with no bonus on work, so that the doubled value has something to be held against.
  const float pace = LevelPlayer::Find("log")->DeltaTimeWork();
  level->Take("+work");
  EXPECT_EQ(LevelPlayer::Find("log")->DeltaTimeWork(), 2 * pace);

  Boot(kRoad + "bonus resource speed\nby third=wood03 -100,-130");
  level->Take("near");
  const float speed = GameResourceManager::I().Characters.at(0)->Speed();
  level->Take("+speed");
  level->Take("+resource");
  level->Take("third");
  // The resource bonus has emptied the speed bar, so the bars are filled directly instead of
  // waiting for them.
  Rules().FillBonuses();
  level->Take("+speed");
  EXPECT_EQ(GameResourceManager::I().Characters.at(0)->Speed(), 2 * speed);
  ASSERT_TRUE(EverybodyComesHome());
  EXPECT_EQ(Stock(Wood), 4);
}

// The way out is by road, ferry and a pair of portals, and the load comes back the same way. The
// worker's place is checked frame by frame, and the limit of 60 seconds ends the loop if he gets
// stuck.
TEST_F(LevelTest, LoadsComeHomeByBoatAndThroughPortals) {
  Boot(
      "task act_take_wood 3\nupgrades port 1 portalblue 1\nroad -900,0 -500,0\nby tent01 -800,180\n"
      "on port01 -500,0\nferry -380,0 -20,0\nroad 100,0 600,0\non port01 100,0\non portalblue01 600,0\n"
      "road 600,-400 0,-400\non portalblue01 600,-400\non load=wood03 0,-400");
  level->Take("load");
  const BaseCharacter& worker = *GameResourceManager::I().Characters.at(0);
  int crossings = 0;
  for (bool afloat = false; !LevelPlayer::Finished() && Rules().PassedTime() < 60; player.Frames()) {
    const Vec2 place = worker.Object().Position();
    // exchange hands back the last frame's state and stores the new one, so only the step from
    // land to boat counts. Out and back make 2.
    if (std::exchange(afloat, worker.BoatEquiped()) != worker.BoatEquiped() && worker.BoatEquiped())
      ++crossings;
    // From -350 to -50 he is on the ferry's stretch, so he must be in the boat. The test on y
    // leaves out the load's road at -400.
    if (place.y > -150 && std::abs(place.x + 200) < 150) ASSERT_TRUE(afloat) << place.x;
    // Past the second port he is on foot. The portals are at y 0 and -400, so a worker seen near
    // -200 would have walked between them instead of jumping.
    if (place.x > 200) ASSERT_FALSE(afloat || std::abs(place.y + 200) < 50) << place.x << "," << place.y;
  }
  EXPECT_TRUE(LevelPlayer::Finished());
  EXPECT_EQ(crossings, 2);
}

TEST_F(LevelTest, AFaultyLevelIsRefusedByName) {
  const struct {
    const char *sound, *faulty, *error;
  } cases[] = {{R"("Name":"obst_wood01")", R"("Name":"obst_none01")", "obst_none01"},
               {R"("ID":"p3")", R"("ID":"p2")", "\"p2\" is there twice"},
               {R"("Point1ID":"p)", R"("Point1ID":"lost)", "lost"},
               {R"("Name":"tent01")", R"("Name":"food01")", "no camp"},
               {R"("Name":"obst_wood01")", R"("Name":"key01")", "\"log\" is joined to nothing"}};
  // Each case spoils the first match in a sound level file. If the text to replace were not there,
  // replace would throw, so a case cannot pass unspoilt. The lost point keeps the number of the
  // old one, so the error is searched for the word alone.
  for (const auto& [sound, faulty, error] : cases) {
    std::string text = levels::LevelFile(levels::Parse(kRoad));
    PutLevelFile(text.replace(text.find(sound), std::string_view(sound).size(), faulty));
    player.Restart();
    player.GoToScene(TransitionManager::ID_SCENE_GAME);
    // A refused level sends the player out of the game scene again, and the error has to name the
    // culprit.
    EXPECT_TRUE(player.PassUntil(
        [] { return TransitionManager::GetIDCurrentScene() != TransitionManager::ID_SCENE_GAME; }));
    EXPECT_TRUE(player.log.TakeError(error)) << error;
  }
}

TEST_F(LevelTest, TheViewIsPinchedAndDraggedWithinTheLevel) {
  Boot(kRoad);
  using Kind = InputEvent::Kind;
  // Drags 800 to the left in 40 steps and returns where the camera ends up.
  const auto drag = [&] {
    player.Post({Kind::PointerDown, {0, 300}, 0});
    player.Pass(0.2f);
    for (int step = 1; step <= 40; ++step) player.Post({Kind::PointerMove, {-20 * step, 300}, 0});
    player.Post({Kind::PointerUp, {-800, 300}, 0});
    player.Pass(0.2f);
    return Camera::Main()->Object().Position().x;
  };
  // With the whole level in view there is nowhere to go, so the camera stays at 0.
  EXPECT_EQ(drag(), 0);
  player.Post({Kind::PointerDown, {-50, 300}, 0});
  player.Post({Kind::PointerDown, {50, 300}, 1});
  // The fingers go from 100 apart to 1250, which would bring 768 down to about 61. The size stops
  // at 450.
  player.Post({Kind::PointerMove, {1200, 300}, 1});
  player.Post({Kind::PointerUp, {1200, 300}, 1});
  player.Post({Kind::PointerUp, {-50, 300}, 0});
  EXPECT_EQ(Camera::Main()->size, 450);
  // The camera stops where the edge of the view meets the edge of the level: (768 - 450) = 318,
  // times the aspect.
  EXPECT_NEAR(drag(), (768 - 450) * Camera::Aspect(), 0.1f);
}

}  // namespace
