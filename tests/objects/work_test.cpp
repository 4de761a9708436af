/*
 * Works landmarks, obstacles, creatures and buildings, and compares what they cost, give and score
 * with the action table or with figures in the test. Clear is the common path for a thing that
 * blocks the road: it boots a level, works the thing and checks stock, task and the way beyond,
 * and its callers add score, awards and pictures. The score starts anew with each level, but
 * awards carry over within a test, so they are compared with running totals. The later tests cover
 * work in stages, a captive hero, upgrades and the rebuilding of the camp.
 */
#include "data/config_manager.h"
#include "objects/buildings/camp_object.h"
#include "objects/object_fixture.h"

namespace {

class WorkTest : public ObjectTest {
 protected:
  // Works the thing, which must cost and give what its row says, count for its task and open the road.
  void Clear(const std::string& name, const std::string& key) {
    // The thing stands on the road itself and the food lies past it, so the food is cut off until
    // the thing is worked.
    BootWith(key, fmt::format("{}on thing={} -400,0\nby beyond=food01 -100,-130", kHeroes, name));
    EXPECT_TRUE(CutOff("beyond"));
    Work("thing");
    // An action without a row throws here and ends the test.
    const PlayerAction row = ConfigManager::I().GetPlayerAction(key).value();
    for (const auto type : {Food, Wood, Stone, Gold, Gem}) {
      // A row gives one kind of resource at most but may ask for several. If it gives 2 gold and
      // takes 1 food, gold must be at 2, food at -1 and the others at 0.
      const int gain = row.GetResources && row.GetResources->Type == type ? row.GetResources->Count : 0;
      EXPECT_EQ(Gained(type), gain - GameResourceManager::GetCountResource(type, row.NeedResources));
    }
    EXPECT_EQ(Progress(), 1);
    EXPECT_TRUE(Thing("beyond").IsPinging());
    EXPECT_FALSE(Open("thing"));
    // Whoever was freed reaches the camp too, and adds no hand.
    EXPECT_TRUE(player.PassUntil([] { return World::I().FindAll<BaseCharacter>().size() == 2; }));
    // Still the three places of the camp, since a freed captive is not a worker.
    EXPECT_EQ(Rules().campObject()->MaxCharacters(), 3);
  }

  static std::vector<std::string> PicturesOf(const SceneObject& object) {
    std::vector<std::string> names;
    // Counts what the player could see: hidden, empty and fully transparent pictures are left out.
    for (const SpriteRenderer* picture : object.GetAllBelow<SpriteRenderer>())
      if (picture->Object().IsActive() && picture->sprite && picture->color.a > 0)
        names.push_back(picture->sprite.Name());
    return names;
  }
};

TEST_F(WorkTest, EachLandmarkIsWorkedOnceForTwoHundredPoints) {
  const struct {
    const char *name, *action;
    bool stays = true;
  } kinds[] = {{"aid_house", "stock_aidhouse"},
               {"apple_tree", "pick_appletree"},
               {"battery", "take_emberjar", false},
               {"chest", "open_chest"},
               {"coin", "take_coin", false},
               {"demeter_house", "mend_demeterhouse"},
               {"demeter_temple", "mend_granary"},
               {"dragon_home", "warm_nest"},
               {"excavation", "dig_excavation"},
               {"beacon", "light_beacon"},
               {"firegate", "quench_firegate"},
               {"friks_home", "free_friks"},
               {"dragon_horn", "call_dragon_home"},
               {"herbalist", "help_herbalist"},
               {"house", "mend_house"},
               {"library", "mend_library"},
               {"lotus", "pick_lotus", false},
               {"meteorite", "mine_meteorite"},
               {"mine_entrance", "open_mine"},
               {"moonstone", "take_moonstone", false},
               {"oasis", "dig_oasis"},
               {"circe_palace", "mend_circe"},
               {"pelias_house", "mend_pelias"},
               {"river_camp", "help_rivercamp"},
               {"shell", "open_shell"},
               {"statue", "mend_statue"},
               {"volcano_entrance", "open_volcano"},
               {"water_lily", "wake_lily"}};
  for (const auto& [name, action, stays] : kinds) {
    SCOPED_TRACE(name);
    Clear(fmt::format("{}01", name), fmt::format("act_{}01", action));
    EXPECT_EQ(Rules().Scores(), 200);
    ASSERT_EQ(LevelPlayer::Find("thing") != nullptr, stays);
    if (!stays) continue;
    EXPECT_FALSE(Thing("thing").CanBeUsed());
    // The whole list is compared, so a badge or an old layer left showing fails as well as a wrong
    // picture.
    EXPECT_EQ(PicturesOf(Thing("thing").Object()), std::vector{fmt::format("objects/{}01_done", name)});
  }
}

TEST_F(WorkTest, ObstaclesAndCreaturesScoreAndCountForTheirAwards) {
  const struct {
    const char *name, *key;
    int score, obstacles, victories;
  } cases[] = {{"gem01", "act_take_tooth01", 10, 0, 0},
               {"tree01", "act_cut_tree01", 30, 0, 0},
               {"obst_wood03", "act_clear_wood03", 110, 1, 0},
               {"obst_web01", "act_clear_web01", 30, 1, 0},
               {"obst_swamp01", "act_clear_swamp01", 70, 1, 0},
               {"sheep01", "act_free_sheep01", 30, 1, 0},
               {"captive01", "act_free_captive01", 50, 1, 0},
               {"enemy_slug01", "act_fight_slug01", 40, 0, 1},
               {"enemy_slug02", "act_fight_slug02", 70, 0, 1},
               {"enemy_cyclops01", "act_fight_cyclops01", 70, 0, 1},
               {"enemy_minotaur01", "act_fight_minotaur01", 100, 0, 1},
               {"enemy_ghost01", "act_fight_ghost01", 50, 0, 1},
               {"enemy_golem01", "act_fight_golem01", 110, 0, 1},
               {"enemy_lavagolem01", "act_fight_lavagolem01", 130, 0, 1}};
  // Totals over all rows so far: the gem and the tree leave both at 0, the wood makes the
  // obstacles 1 and the web 2, and the victories start with the first slug.
  int allObstacles = 0, allVictories = 0;
  for (const auto& [name, key, score, obstacles, victories] : cases) {
    SCOPED_TRACE(name);
    Clear(name, key);
    EXPECT_EQ(Rules().Scores(), score);
    EXPECT_EQ(AwardCount("award_obstacles"), allObstacles += obstacles);
    EXPECT_EQ(AwardCount("award_victory"), allVictories += victories);
  }
}

TEST_F(WorkTest, TheLastStageOrMemberAnnouncesTheOpenRoad) {
  const std::string beyond = "\nby beyond=food01 100,-130\nby worker 300,-130";
  const struct {
    const char *task, *things;
    std::vector<std::string> jobs;
    // The rockfall is one thing worked in three stages, so its id comes three times. The obelisks
    // are two things, and the road opens when both are awake.
    int stone;
  } cases[] = {{"act_clear_rockfall01", "on a=rockfall01 -300,0", {"a", "a", "a"}, 5},
               {"act_wake_obelisk01", "on a=obelisk01 -300,0\nby b=obelisk01 -550,-150", {"a", "b"}, 0}};
  for (const auto& [task, things, jobs, stone] : cases) {
    SCOPED_TRACE(task);
    BootWith(task, things + beyond);
    for (const std::string& job : jobs) {
      // Asked before each job, so neither an early stage nor the first obelisk may open the road
      // or free the worker.
      EXPECT_TRUE(CutOff("beyond"));
      EXPECT_EQ(GameResourceManager::I().BlockedCharacters.size(), 1u);
      Work(job);
    }
    EXPECT_FALSE(LevelPlayer::Find("a"));
    EXPECT_EQ(Progress(), std::ssize(jobs));
    EXPECT_EQ(Gained(Stone), stone);
    EXPECT_TRUE(Thing("beyond").IsPinging());
    // The worker behind the barrier joins the crew: three places become four.
    EXPECT_TRUE(player.PassUntil([] { return Rules().campObject()->MaxCharacters() == 4; }));
  }
}

TEST_F(WorkTest, VozerIsFreedAndThenSentToWork) {
  BootWith("act_open_trap01",
           "on trap=trap01 -200,0\nby web=obst_web01 -550,-150\non ghost=enemy_ghost01 400,0");
  // The web lies on the near side of the trap, where the road is open. What it lacks is Vozer, and
  // it glows as soon as the trap is open.
  EXPECT_FALSE(Open("web"));
  level->Take("trap");
  ASSERT_TRUE(Hears("trap02"));
  EXPECT_EQ(Progress(), 1);
  EXPECT_EQ(PicturesOf(Thing("trap").Object()), std::vector<std::string>{"objects/trap01"});
  EXPECT_TRUE(Thing("web").IsPinging());
  level->Take("ghost");
  // Past the trap's own place, so it is Vozer who has set out for the ghost.
  EXPECT_GT(GameResourceManager::I().Vozer->Object().Position().x, -200);
  EXPECT_TRUE(Hears("ghost_die"));
  Work("web");
  EXPECT_EQ(Gained(Gold), 1 - 2);
  EXPECT_FALSE(Open("trap"));
}

TEST_F(WorkTest, BuildingsRiseAsFarAsTheLevelAllows) {
  // A task counts the steps that it names: the oracle and bigportal tasks count each step, the
  // sawmill task its third alone, and the goldmine, held at level 2, never gets to the step of its
  // task.
  const struct {
    const char *stem, *task;
    int top, progress;
  } cases[] = {{"oracle", "act_build_oracle01", 2, 2},   {"bigportal", "act_build_bigportal01", 3, 3},
               {"sawmill", "act_build_sawmill03", 3, 1}, {"farm", "act_build_farm03", 3, 1},
               {"quarry", "act_build_quarry03", 3, 1},   {"goldmine", "act_build_goldmine03", 2, 0}};
  int built = 0;
  for (const auto& [stem, task, top, progress] : cases) {
    SCOPED_TRACE(stem);
    BootWith(task, fmt::format("upgrades {0} {1}\nby site={0}00 -400,170 flip drop -200,120", stem, top));
    for (int step = 0; step < top; ++step) Work("site");
    player.Pass(2);
    EXPECT_FALSE(Open("site"));
    EXPECT_EQ(Picture("site"), fmt::format("objects/{}0{}", stem, top));
    // The site is placed mirrored, and must stay so through every change of picture.
    EXPECT_EQ(Thing("site").Object().Scale().x, -1);
    EXPECT_EQ(Progress(), progress);
    // Step n scores 50 * n, so three steps give 50 + 100 + 150 = 300, which is 25 * 3 * 4.
    EXPECT_EQ(Rules().Scores(), 25 * top * (top + 1));
    EXPECT_EQ(AwardCount("award_builder"), built += top);
  }
}

TEST_F(WorkTest, AWorkerWhoIsOutComesHomeToTheRebuiltCamp) {
  // Boots by itself, because BootWith would put up a finished tent03 and fill the stock.
  Boot(
      "task act_build_tent02 9\nstock food 4 wood 5 stone 4 gold 2\nupgrades tent 3\nroad -900,0 900,0\n"
      "by camp=tent02 -800,180\nby far=gold03 850,-130");
  // Ordered before the camp, so that a worker is at the far end of the road while the tent is
  // replaced.
  level->Take("far");
  Work("camp");
  EXPECT_EQ(Progress(), 1);
  EXPECT_EQ(Stock(Gold), 3);
  // All three places of the new camp are free again, the one of the worker who left from the old
  // tent included.
  EXPECT_EQ(Rules().campObject()->FreeCapacity(), 3);
  EXPECT_TRUE(EverybodyComesHome());
}

}  // namespace
