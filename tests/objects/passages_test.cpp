/*
 * Plays levels whose road is broken by a gate, bridge, portal, water or darkness, and checks that
 * the way opens at the right moment and not before. Most tests put a prize behind the barrier: it
 * is cut off at first, and the wood it brings at the end proves that the crew got through. The
 * last tests feed in faulty levels or tables and check the message that names the culprit.
 */
#include <regex>

#include "level/no_path_controller.h"
#include "objects/gates/button_object.h"
#include "objects/object_fixture.h"
#include "platform/io/files.h"
#include "playtest/level_checks.h"

namespace {

using PassageTest = ObjectTest;

const std::string kPrize = "by prize=wood03 800,-130\n";
// kPrize has to stay above this, because strings at namespace scope are initialized in the order
// of their definitions.
const std::string kButtonGate =
    "on gate=buttongate01 500,0\nby sun=button01 -300,150 opens gate\n"
    "by far=button01 200,-150 opens gate\n" +
    kPrize;

TEST_F(PassageTest, AKeyFliesToItsGateAndOpensIt) {
  BootWith("act_take_key01", "on gate=gate01 500,0\nby key=key01 -300,150 opens gate\n" + kPrize);
  level->Tap("gate");
  level->Take("key");
  ASSERT_TRUE(player.PassUntil([] { return !LevelPlayer::Find("key"); }));
  // The key has left the map but is still on its way. The task and the score count it already,
  // while the road waits for the gate.
  EXPECT_TRUE(CutOff("prize"));
  EXPECT_EQ(Progress(), 1);
  EXPECT_EQ(Rules().Scores(), 20);
  EXPECT_TRUE(Hears("gate_opened"));
  EXPECT_EQ(Picture("gate"), "objects/gate01_open");
  EXPECT_TRUE(Thing("prize").IsPinging());
  Work("prize");
  EXPECT_EQ(Gained(Wood), 3);
}

TEST_F(PassageTest, OneHeroGivesUpButTwoOpenTheGate) {
  BootWith("act_open_buttongate01", kHeroes + kButtonGate);
  const auto& sun = Thing<ButtonObject>("sun");
  level->Take("sun");
  ASSERT_TRUE(player.PassUntil([&] { return sun.Activated; }));
  EXPECT_EQ(GameResourceManager::I().Jason->Target, &sun);
  EXPECT_EQ(Picture("sun"), "objects/button01_pressed");
  // With nobody on the other button, the hero lets go within nine seconds and the picture goes
  // back too.
  ASSERT_TRUE(player.PassUntil([&] { return !sun.Activated; }, 9));
  EXPECT_EQ(Picture("sun"), "objects/button01");
  player.Pass(0.1f);
  EXPECT_TRUE(sun.IsPinging()) << "a button that springs back glows again at once";
  EXPECT_TRUE(CutOff("prize"));

  // Both plates settle for half a second once the gate is open, and are held for good after that.
  const auto& far = Thing<ButtonObject>("far");
  level->Take("far");
  level->Take("sun");
  ASSERT_TRUE(player.PassUntil([] { return Thing<ButtonGateObject>("gate").Opened(); }, 30));
  EXPECT_FALSE(sun.Activated || far.Activated);
  // Together with the wait of at most 0.2 below, this brackets the half second: still up after
  // 0.4, down by 0.6.
  player.Pass(0.4f);
  EXPECT_FALSE(sun.Activated || far.Activated);
  EXPECT_TRUE(player.PassUntil([&] { return sun.Activated && far.Activated; }, 0.2f));
  Settle();
  // Two buttons were pressed, but the one gate counts once.
  EXPECT_EQ(Progress(), 1);
  EXPECT_TRUE(sun.Activated && far.Activated);
  EXPECT_FALSE(Open("sun") || Open("far"));
  Work("prize");
  EXPECT_EQ(Gained(Wood), 3);
}

TEST_F(PassageTest, ABridgeIsRepairedOrLoweredByItsLever) {
  BootWith("act_repair_bridge01",
           "on bridge=bridge01 -200,0\non draw=drawbridge01 450,0\n"
           "by lever=lever01 100,150 opens draw\n" +
               kPrize);
  EXPECT_TRUE(CutOff("lever"));
  Work("bridge");
  EXPECT_EQ(Progress(), 1);
  EXPECT_EQ(Rules().Scores(), 80);
  EXPECT_EQ(AwardCount("award_obstacles"), 1);
  // The bridge is finished, the drawbridge answers to its lever alone, and the prize still lies
  // behind it.
  EXPECT_FALSE(Open("bridge") || Open("draw") || Open("prize"));

  level->Take("lever");
  EXPECT_TRUE(Hears("bridge_switched"));
  EXPECT_EQ(Rules().Scores(), 110);
  EXPECT_EQ(Picture("lever"), "objects/lever01_pulled");
  EXPECT_EQ(Picture("draw"), "objects/drawbridge01_open");
  Work("prize");
  EXPECT_FALSE(Open("lever"));
  // The prize brings three wood and five were spent on the way, so the stock ends at -2.
  EXPECT_EQ(Gained(Wood), 3 - 5);
}

TEST_F(PassageTest, BuildingOnePortalOpensItsOwnPairOnly) {
  // The first road ends at 0,0, and the second runs from 800,-400 back to 0,-400, so the prize can
  // be reached only through the blue pair. The red pair is there to show that it stays as it was.
  BootWith("act_build_portal01",
           "upgrades portalblue 1 portalred 1\non in=portalblue00 0,0\nby red=portalred00 -400,170\n"
           "road 800,-400 0,-400\non out=portalblue00 800,-400\nby other=portalred00 500,-230\n"
           "on prize=wood03 0,-400",
           0);
  level->Tap("prize");
  // The trail may not cut across from one portal to the other. A dot at (200, -100), on the
  // straight line between them, would fail.
  for (const SceneObject* dot : World::I().FindFirst<NoPathController>()->Dots())
    EXPECT_FALSE(dot->WorldPosition().x > 60 && dot->WorldPosition().y > -200) << "the trail leaves the road";
  level->Take("in");
  EXPECT_TRUE(Hears("portal_opened"));
  EXPECT_EQ(Picture("out"), "objects/portalblue01");
  EXPECT_EQ(Picture("other"), "objects/portalred00");
  // Both blue portals change their picture, but one order was worked, so the task and the award
  // count one.
  EXPECT_EQ(Progress(), 1);
  EXPECT_EQ(AwardCount("award_builder"), 1);
  EXPECT_EQ(Rules().Scores(), 0);
  Work("prize");
  EXPECT_EQ(Gained(Wood), 3);
}

// The level plays a faulty pairing as it stands, and says which portal it is; only the content check refuses
// it.
TEST_F(PassageTest, ALonePortalStaysUnjoinedAndIsBuiltAlone) {
  // The blue portal has no partner at all, while each of the three red ones finds two others of
  // its kind.
  BootWith("act_build_portal01",
           "upgrades portalblue 1 portalred 1\non lone=portalblue00 0,0\nby red=portalred00 -400,170\n"
           "by third=portalred00 -200,170\nby fourth=portalred00 200,170\n" +
               kPrize);
  EXPECT_TRUE(player.log.Saw("portalblue00 at (0, 0) has 0 mirrors instead of one, so it stays alone"));
  EXPECT_TRUE(
      player.log.Saw("portalred00 at (-400, 170) has 2 mirrors instead of one, so it joins the first"));
  EXPECT_EQ(GameManager::I().PortalExit(Thing("lone").node), nullptr);
  EXPECT_TRUE(CutOff("prize"));
  level->Take("lone");
  EXPECT_TRUE(Hears("portal_opened"));
  EXPECT_EQ(Picture("lone"), "objects/portalblue01");
  EXPECT_EQ(Picture("red"), "objects/portalred00");
  EXPECT_EQ(Progress(), 1);
  // Its node is free, and the road goes on over it as over any other.
  Work("prize");
  EXPECT_EQ(Gained(Wood), 3);
  EXPECT_EQ(GameManager::I().PortalExit(Thing("lone").node), nullptr);

  // The check reads the level as it now stands, so the blue portal goes by its built name,
  // portalblue01. Its errors have to be taken from the log one by one.
  CheckPortalPairs();
  EXPECT_TRUE(player.log.TakeError("portalblue01 at (0, 0) has 0 mirrors"));
  for (const char* place : {"(-400, 170)", "(-200, 170)", "(200, 170)"})
    EXPECT_TRUE(player.log.TakeError(fmt::format("portalred00 at {} has 2 mirrors", place))) << place;
}

TEST_F(PassageTest, TheFarPortIsBuiltFromTheBoatAndALoadComesBackOverTheWater) {
  BootWith("act_build_port01",
           std::string(kHeroes) +
               "upgrades port 1\non near=port00 -400,0\nferry -280,0 180,0\nroad 300,0 900,0\non far=port00 "
               "300,0\n"
               "on column=obst_column01 600,0\n" +
               kPrize,
           -400);
  // Whoever is over the water is in a boat, and nobody else.
  const auto workWatched = [&](const std::string& id) {
    // A failed ASSERT in here leaves the lambda and not the test, so the steps after it still run.
    level->Take(id);
    ASSERT_TRUE(player.PassUntil(
        [] {
          for (const BaseCharacter* who : World::I().FindAll<BaseCharacter>()) {
            // The ferry runs from -280 to 180, so its middle is at -50. Nearer than 220 to that is
            // open water and farther than 400 is land. The stretch between, where people board and
            // land, is not judged.
            const float fromMidstream = std::abs(who->Object().Position().x + 50);
            if (fromMidstream < 220 || fromMidstream > 400)
              EXPECT_EQ(who->BoatEquiped(), fromMidstream < 220);
          }
          // Stops at the first failure, which would otherwise be repeated in each frame until the
          // time runs out.
          return HasFailure() || (GameResourceManager::I().Characters.empty() && LevelPlayer::AllIdle());
        },
        60));
  };
  // The ports must be built in this order: the near one opens the water to the far one, which in
  // turn opens the road to the column.
  EXPECT_TRUE(CutOff("far"));
  workWatched("near");
  EXPECT_TRUE(CutOff("column"));
  workWatched("far");
  EXPECT_EQ(Progress(), 2);
  EXPECT_EQ(Rules().Scores(), 100);
  workWatched("column");
  workWatched("prize");
  EXPECT_EQ(Gained(Stone), 3);
  EXPECT_EQ(Gained(Wood), 3 - 8);
}

TEST_F(PassageTest, ATorchWakesWhatStandsInItsLight) {
  BootWith("act_build_torch01",
           "by torch01 -560,130\non pit=torch00 -150,0\nby near=food02 200,-130\n"
           "by post=torchpost00 300,130\nby prize=wood03 700,-130");
  EXPECT_FALSE(Thing("near").Available);
  const auto badge = [](const char* id) { return Thing(id).Object().Find("UpgradeIcon")->IsActive(); };
  // A site in the dark does not offer to be built, though the stock would pay for it.
  EXPECT_TRUE(badge("pit"));
  EXPECT_FALSE(badge("post"));
  // Tapped while still dark. The food is unchanged at the end, so the tap did not wait as an order
  // for the light.
  level->Tap("near");
  Work("pit");
  EXPECT_TRUE(badge("post"));
  EXPECT_EQ(Progress(), 1);
  EXPECT_EQ(Rules().Scores(), 50);
  EXPECT_TRUE(Thing("near").IsPinging());
  // The new light reaches the near food and the post, but not the prize at 700, which needs the
  // post to be built as well.
  EXPECT_FALSE(Thing("prize").Available || Open("pit"));
  Work("post");
  Work("prize");
  EXPECT_EQ(Gained(Wood), 3 - 5);
  EXPECT_EQ(Gained(Food), 0);
}

TEST_F(PassageTest, AFaultyLinkOrBuildingIsRefusedByName) {
  // The things carry no id here, so the message has to give the name of the kind. The rows cover
  // switches that do not fit their gate, a lever that opens nothing, and buildings whose upgrades
  // or drop do not suit them.
  const std::pair<const char*, const char*> cases[] = {
      {"on gate=buttongate01 500,0\nby key01 0,150 opens gate", "key01"},
      {"on gate=gate01 500,0\nby button01 0,150 opens gate", "button01"},
      {"on gate=gate01 500,0\nby lever01 0,150 opens gate", "lever01"},
      {"by lever01 0,150", "lever01"},
      {"by farm00 0,150", "farm00"},
      {"upgrades farm 4\nby farm00 0,150 drop 200,130", "farm00"},
      {"upgrades oracle 3\nby oracle00 0,150", "oracle00"}};
  for (const auto& [things, name] : cases) {
    EXPECT_THAT([&] { BootWith("act_take_key01", things); },
                testing::ThrowsMessage<PlaytestFailure>(testing::HasSubstr(name)));
  }
}

TEST_F(PassageTest, APortWithoutOutPointsIsRefused) {
  const auto refuses = [&](const char* problem) {
    player.Restart();
    EXPECT_THAT([&] { LevelPlayer(player, kNumber); },
                testing::ThrowsMessage<PlaytestFailure>(testing::HasSubstr(problem)));
  };
  const std::string sound = levels::LevelFile(
      levels::Parse("task act_build_port01\nupgrades port 1\nroad -900,0 -400,0\nby tent01 -800,180\n"
                    "ferry -280,0 180,0\nroad 300,0 900,0\non port00 -400,0 300,0"));
  // Empties the lists of point ids and leaves the rest: "SpecialPointsID":[4,5] becomes
  // "SpecialPointsID":[]. The file has to be in place before refuses restarts the player and opens
  // the level.
  PutLevelFile(std::regex_replace(sound, std::regex(R"(("SpecialPointsID":\[)[^\]]*)"), "$1"));
  refuses("port00 at (-400, 0) has no out-point");
}

TEST_F(PassageTest, AThingWithoutItsRowKeepsItsTemplateAndTheLevelPlaysOn) {
  const std::string table =
      *Files::ReadFile(std::filesystem::path(HEARTHROAD_DATA_DIR) / "Configs/Actions.csv");
  std::filesystem::create_directories(overlay.path / "Configs");
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the level boots.
  std::ofstream(overlay.path / "Configs/Actions.csv")
      << std::regex_replace(table, std::regex("act_take_food02,[^\n]*\n"), "");
  player.toleratedError = "in the action table";
  BootWith("act_take_key01", "by food=food02 -300,150\n" + kPrize);
  EXPECT_TRUE(player.log.Saw("food02 has no row \"act_take_food02\" in the action table"));
  EXPECT_TRUE(Thing("food").RequiredResources.empty());
  // It needs nobody, and would stop the queue.
  level->Tap("food");
  player.Pass(1);
  // An order that needs nobody would never be finished, and the prize behind it would not get its
  // turn.
  EXPECT_TRUE(OverseerController::I().Queue().empty());
  Work("prize");
  EXPECT_EQ(Gained(Wood), 3);
}

}  // namespace
