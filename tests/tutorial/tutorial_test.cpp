/*
 * Plays tutorials by taps and checks which hints and arrows show, what is locked and when a lesson
 * stops. Numbered levels come in through Enter(), which also begins them, while the two small
 * levels written out below go through Boot(), and Drive() adds a tutorial given as JSON. Steps
 * taken one at a time or a whole walkthrough move the game on, and where a passing state matters,
 * a player.afterFrame callback samples it in each frame. Those callbacks hold locals of the test
 * by reference, so each is set back to null before the locals are gone.
 */
#include "data/saves/player_profile_manager.h"
#include "level/overseer_controller.h"
#include "objects/base_in_object.h"
#include "objects/gates/button_object.h"
#include "objects/gates/gate_object.h"
#include "platform/anim/tween_components.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "playtest/hint_watcher.h"
#include "playtest/lessons.h"
#include "playtest/level_commands.h"
#include "shell/dialogs/dialogs.h"
#include "support/level_fixture.h"
#include "support/testing.h"
#include "tutorial/base_tutorial.h"
#include "tutorial/tutorial_manager.h"

namespace {

// Lit up to the first heap of stone, and dark beyond.
constexpr const char* kDusk = R"(
land coast
task act_light_beacon01
upgrades farm 1
bonus speed
road -900,0 900,0
by tent01 -800,150
by torch01 -600,-150
by farm=farm01 -500,200 drop -300,150
by near=wood01 -800,-150
by other=stone01 -350,-150
by dark=gold01 500,150
on beacon01 900,0
times 100 200 300 400
)";

// The first lesson on one road: the second basket and the gold each stand behind another thing that the same
// hint names.
constexpr const char* kOneRoad = R"(
land coast
task act_clear_swamp01
stock wood 1
upgrades sawmill 1
road -900,0 900,0
by tent01 -800,150
on food02 -650,0 -520,0
by food02 -700,-160
on obst_wood01 -400,0
on stone02 -280,0
on gold01 -160,0
by gold01 -200,170
on obst_bush01 -40,0 80,0
by sawmill00 250,170 drop 250,-160
on obst_swamp01 500,0
times 200 300 400 500
walk food02 food02.2 food02.3 obst_wood01 stone02 gold01 obst_bush01 obst_bush01.2 sawmill00 sawmill00.drop
walk obst_swamp01
)";

// Tutorials find their targets by position, so the JSON in the tests repeats the coordinates of
// kDusk: [-800, -150] is `near`, [-350, -150] is `other`, [500, 150] is `dark`, and the farm drops
// its goods at [-300, 150].
class TutorialTest : public LevelTest {
 protected:
  // Unlike Boot(), this writes no level file. The level is entered first and `level` then takes
  // hold of what is already running.
  void Enter(int number) {
    player.Restart();
    LevelPlayer::Enter(player, number, 0, true);
    level.emplace(player);
    level->Begin();
  }

  // Runs these sequences on the fixture level.
  void Drive(const std::string& sequences) {
    // The template has to be defined before LoadTutorial() asks for it by its postfix. The 0.2
    // seconds at the end let the first actions run, so a test can check hints, arrows and locks as
    // soon as this returns.
    Boot(kDusk);
    level->Begin();
    SwitchTutorials(true);
    Define(sequences);
    TutorialManager::I().LoadTutorial("test");
    player.Pass(0.2f);
  }

  // `sequences` is a whole JSON array, pasted unchanged into a template based on
  // "Tutorials/sequenced". The template's name must end in the "test" that Drive() loads.
  static Template Define(const std::string& sequences) {
    return Template::Define(
        "Tutorials/tutorial_test",
        R"({"template": "Tutorials/sequenced", "TutorialController": {"sequences": )" + sequences + "}}");
  }

  // Switching off reaches a running tutorial within this call: the test of released locks looks at
  // them with no frame in between.
  static void SwitchTutorials(bool on) {
    PlayerProfileManager::I().Settings().SetValue(SettingsData::TUTORIALS_ENABLED_ID, on);
    PlayerProfileManager::I().SaveSettings();
  }

  // An empty string stands for no hint on the screen. With several boxes only the first is read.
  static std::string Hint() {
    const auto boxes = Player::FindAll("PanelHint");
    return boxes.empty() ? "" : boxes[0]->Require<PanelHint>().Key();
  }
  static size_t Arrows() { return Player::FindAll("Arrow").size(); }
  static bool IsOpen(const std::string& id) { return LevelPlayer::Find(id)->Available; }
};

// Level 1 is cut off after 0 to 10 steps and level 4 after 0 to 4, which makes 16 runs, each from
// a fresh start. The rest of the walkthrough then begins at the step where the lesson was cut:
// with stop = 3, at steps[3].
TEST_F(TutorialTest, SwitchedOffAtAnyStepItShowsNoMoreAndTheLevelIsWon) {
  for (const auto [number, lessonSteps] : {std::pair(1, 11), {4, 5}}) {
    const levels::Walkthrough steps = levels::Load(LevelSources().at(number)).walkthrough;
    for (int stop = 0; stop < lessonSteps; ++stop) {
      SCOPED_TRACE(fmt::format("level {}, after {} steps", number, stop));
      Enter(number);
      for (int i = 0; i < stop; ++i) level->Take(steps[i]);
      // Switching straight back on matters: it shows that a lesson once stopped stays stopped, and
      // not merely that the setting hides it.
      SwitchTutorials(false);
      SwitchTutorials(true);
      int framesWithHelp = 0;
      player.afterFrame = [&] { framesWithHelp += !Hint().empty() || Arrows() > 0; };
      level->Follow({steps.begin() + stop, steps.end()});
      player.afterFrame = nullptr;
      EXPECT_EQ(framesWithHelp, 0);
    }
  }
}

// Each lesson is followed through its level's walkthrough, and must end in the frame in which its rule says
// so.
TEST_F(TutorialTest, EachLessonEndsWhereItsRuleSays) {
  // What the rules below are judged by, brought up to date once a frame.
  struct Watch {
    float shown = -1;  // when the lesson's hint first showed
    int closes = 0;    // how often it went away
    std::vector<std::string> dispatched;
    float now = 0;
    // A part of the name is enough, so "credence" is also met by "credence_table_gold".
    bool Sent(std::string_view name) const {
      return std::ranges::any_of(
          dispatched, [&](const std::string& sent) { return sent.find(name) != std::string::npos; });
    }
    // With a hint first shown at 12.0, Read(5) holds from 17.0 on. It cannot hold before the hint
    // has shown, as `shown` is -1 until then.
    bool Read(float seconds) const { return shown >= 0 && now >= shown + seconds; }
  };
  // The count is checked first because all_of holds for an empty list, which would make missing
  // plates count as pressed.
  const auto bothPlates = [] {
    const std::vector<SceneObject*> plates = Player::FindAll("button01");
    return plates.size() == 2 && std::ranges::all_of(plates, [](const SceneObject* plate) {
             return plate->Require<ButtonObject>().Activated;
           });
  };
  // Level, its hint, and the rule by which the lesson is over. Where a rule has two parts,
  // whichever comes first ends the lesson; level 6 ends when its hint has gone away for the second
  // time.
  const std::tuple<int, const char*, std::function<bool(const Watch&)>> endings[] = {
      {5, "hint_5_1", [](const Watch& watch) { return watch.Sent("credence"); }},
      {6, "hint_6_1", [](const Watch& watch) { return watch.closes == 2; }},
      {7, "hint_7_1", [](const Watch& watch) { return watch.Sent("credence_table_gold") || watch.Read(5); }},
      {8, "hint_8_1", [](const Watch& watch) { return watch.Read(5); }},
      {9, "hint_9_1", [&](const Watch&) { return bothPlates(); }},
      {13, "hint_13_1", [](const Watch& watch) { return watch.Sent("altar01") || watch.Read(10); }}};
  for (const auto& [number, hint, due] : endings) {
    SCOPED_TRACE(fmt::format("level {}", number));
    Enter(number);
    Watch watch;
    const Owner listener;
    // The names are copied when the order is given, so the rules can still ask about an object
    // that has since been cleared away.
    OverseerController::I().OnObjectAddedInOrder.Subscribe(
        &listener, [&](BaseInObject* sent) { watch.dispatched.push_back(sent->Object().Name()); });
    float dueAt = -1, stoppedAt = -1;
    bool showing = false;
    player.afterFrame = [&] {
      watch.now = static_cast<float>(Time::Now());
      const bool shows = Hint() == hint;
      if (shows && watch.shown < 0) watch.shown = watch.now;
      // Counts only the frame in which the hint goes: shown, shown, gone, gone adds 0, 0, 1, 0.
      // `showing` must therefore be updated after this line.
      watch.closes += showing && !shows;
      showing = shows;
      // Both moments are noted once and then kept, so nothing later in the walkthrough can move
      // them.
      if (dueAt < 0 && due(watch)) dueAt = watch.now;
      const BaseTutorial* lesson = TutorialManager::I().currentTutorial;
      if (stoppedAt < 0 && lesson && !lesson->IsOn()) stoppedAt = watch.now;
    };
    level->Follow(levels::Load(LevelSources().at(number)).walkthrough);
    player.afterFrame = nullptr;
    EXPECT_GE(dueAt, 0) << "the walkthrough never gets to the lesson's end";
    EXPECT_GE(stoppedAt, 0) << "the lesson never stops";
    // The lesson and this callback may notice the same event in different frames, hence two steps
    // of leeway either way.
    EXPECT_NEAR(stoppedAt, dueAt, 2 * Player::kStep);
  }
}

// Its level lets a mine be built by the time the shrine can be lit, so the hint needs to wait for nothing
// else.
TEST_F(TutorialTest, TheGoldShrineHintComesAtTheShrinesFirstReport) {
  Enter(7);
  float reported = -1, shown = -1;
  const Owner listener;
  // Only the first report counts; later ones leave the time as it is.
  LevelPlayer::Find("shrine")->OnBecameAvailable.Subscribe(&listener, [&](BaseInObject*) {
    if (reported < 0) reported = static_cast<float>(Time::Now());
  });
  player.afterFrame = [&] {
    if (shown < 0 && Hint() == "hint_7_1") shown = static_cast<float>(Time::Now());
  };
  level->Follow(levels::Load(LevelSources().at(7)).walkthrough);
  player.afterFrame = nullptr;
  // Both times start at -1, so if neither event came, the comparison below would find them equal
  // and pass. This stops the test first.
  ASSERT_GE(reported, 0);
  EXPECT_NEAR(shown, reported, 2 * Player::kStep);
}

TEST_F(TutorialTest, TheFirstLessonLocksTheLogUntilAllFoodIsOrdered) {
  Enter(1);
  EXPECT_EQ(Arrows(), 3u);
  level->Take("food02");
  level->Take("food02.3");
  // The wait shows that time alone does not open the log: with two of three baskets ordered, the
  // middle one is still pointed at after ten seconds.
  player.Pass(10);
  EXPECT_EQ(HintWatcher::Targets(), std::vector{LevelPlayer::Find("food02.2")});
  EXPECT_FALSE(IsOpen("log"));
  level->Take("food02.2");
  EXPECT_TRUE(IsOpen("log"));
  ASSERT_TRUE(player.PassUntil([] { return Hint() == "hint_1_2"; }));
  EXPECT_EQ(TutorialManager::I().Arrows().size(), 3u) << "arrows are used again";
}

TEST_F(TutorialTest, AFirstLevelShortOfBushesSaysSoAndItsLessonGoesNoFurther) {
  for (const auto [bushes, error] :
       {std::pair("", "First bush not found!"), {"on obst_bush01 -40,0", "Second bush not found!"}}) {
    SCOPED_TRACE(error);
    std::string source = kOneRoad;
    // 25 and 26 are the lengths of the texts searched for, so they must change along with
    // kOneRoad. The road and the walk are cut alike, or the walkthrough would ask for a bush that
    // is not there: with no bushes both lose two, with one bush both lose the second.
    source.replace(source.find("on obst_bush01 -40,0 80,0"), 25, bushes);
    source.replace(source.find(" obst_bush01 obst_bush01.2"), 26, *bushes ? " obst_bush01" : "");
    Boot(source);
    level->Begin();
    SwitchTutorials(true);
    TutorialManager::I().LoadTutorial("01");
    std::vector<std::string> hints;
    // The fixture fails on errors left in the log, so this expected one is let through, but only
    // while the level is followed.
    player.toleratedError = error;
    player.afterFrame = [&] {
      // Adds a hint only when it differs from the last one kept, so many frames of hint_1_1 make
      // one entry and the last entry is the last hint that showed.
      if (!Hint().empty() && (hints.empty() || hints.back() != Hint())) hints.push_back(Hint());
    };
    level->Follow(levels::Parse(source).walkthrough);
    player.afterFrame = nullptr;
    player.toleratedError.clear();
    EXPECT_TRUE(player.log.Saw(error));
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.back(), "hint_1_3") << "no hint for the bushes, the sawmill or the swamp";
  }
}

TEST_F(TutorialTest, AMissingTargetIsLoggedAndTheLevelGoesOn) {
  for (const auto [postfix, missing] : {std::pair("01", "food"),
                                        {"02", "firepit"},
                                        {"05", "credence"},
                                        {"07", "altar"},
                                        {"08", "market_place02"},
                                        {"09", "button01"},
                                        {"13", "arena = null"},
                                        {"31", "torch"}}) {
    // kDusk lacks what each of these lessons looks for. It does have one torch, but lesson 31
    // points at the third.
    Boot(kDusk);
    TutorialManager::I().LoadTutorial(postfix);
    // The error is taken out of the log here, or the fixture would fail the test at its end.
    EXPECT_TRUE(player.log.TakeError(missing)) << postfix;
    EXPECT_FALSE(TutorialManager::I().currentTutorial->IsOn());
    level->Take("near");
  }
}

TEST_F(TutorialTest, StoppingReleasesLocksAndLeavesTheDarkDark) {
  // The lock spares `other` and `dark`. So `near` is closed by the lock, while `dark` is closed
  // only by the darkness; ending the lock must open the first and leave the second as it was.
  Drive(R"([{"actions": [{"operation": {"type": "LockObject", "state": "AllObjectsExcept",
            "exclusionPreset": {"includeFactories": true, "exceptObjects": [[-350, -150], [500, 150]]}}}]}])");
  EXPECT_FALSE(IsOpen("near"));
  EXPECT_TRUE(IsOpen("other"));
  EXPECT_FALSE(IsOpen("dark"));
  SwitchTutorials(false);
  EXPECT_TRUE(IsOpen("near"));
  EXPECT_FALSE(IsOpen("dark"));
}

TEST_F(TutorialTest, ALockTakesInGoodsAsTheyLandUntilItsObjectIsGone) {
  // The lock names `other`, and the spot where the farm's goods will land, which is still empty
  // when the lock begins. It is over once `near` is gone.
  Drive(
      R"([{"actions": [{"operation": {"type": "LockObject", "selectedPreset": {"selectedObjects": [[-350, -150]],
            "runtimeObjects": [{"position": [-300, 150]}], "completeObject": [-800, -150]}}}]}])");
  // Long enough for the farm to put out its goods, which must be locked on arrival.
  player.Pass(15);
  EXPECT_FALSE(IsOpen("other"));
  EXPECT_FALSE(IsOpen("farm.drop"));
  EXPECT_FALSE(player.log.Saw("Tutorial completed"));
  level->Take("near");
  EXPECT_TRUE(player.PassUntil([&] { return player.log.Saw("Tutorial completed"); }));
}

TEST_F(TutorialTest, ASkippableHintHoldsItsSequenceUntilALateTapWhichStillGivesItsOrder) {
  Drive(R"([{"actions": [
    {"operation": {"type": "ShowHint", "localizationId": "hint_1_1", "isSkippable": true, "noSkipSeconds": 2, "skipAfter": 30}, "isAwaitable": true},
    {"operation": {"type": "MoveArrow"}}]}])");
  // This tap comes about 0.2 seconds in, within the two seconds of noSkipSeconds, so it must be
  // lost and not close the box later. The arrow cannot come yet, as the hint before it is awaited.
  player.TapAt({0, 400});
  player.Pass(3);
  EXPECT_EQ(Hint(), "hint_1_1");
  EXPECT_EQ(Arrows(), 0u);
  // The stone lies under the box.
  level->Take("other");
  EXPECT_EQ(Hint(), "");
  EXPECT_EQ(Arrows(), 1u);
  EXPECT_TRUE(player.PassUntil([] { return Stock(Resource::Types::Stone) == 1; }));
}

TEST_F(TutorialTest, TheHintBoxLeavesRoomAroundItsTextAndWrapsALongOne) {
  // Puts another text into the box already on the screen. UpdateView() fits the box at once, so
  // its width can be read without waiting for a frame.
  const auto widths = [](const char* key) {
    SceneObject& box = *Player::FindAll("PanelHint").at(0);
    auto& hint = box.Require<PanelHint>();
    hint.Init(key);
    hint.UpdateView();
    return std::pair(box.Size().x, box.GetBelow<Text>()->PreferredWidth());
  };
  Drive(R"([{"actions": [{"operation": {"type": "ShowHint", "localizationId": "hint_7_1"}}]}])");
  const auto [shortBox, shortText] = widths("award_title_won");
  EXPECT_FLOAT_EQ(shortBox, shortText + 300);
  const auto [longBox, longText] = widths("hint_1_3");
  // Shows first that the text is too long for one line. Without this, a short text would meet the
  // limit of 1300 below and prove nothing about wrapping.
  EXPECT_GT(longText + 300, 1300);
  EXPECT_LE(longBox, 1300) << "it stays clear of the screen's edges";
}

TEST_F(TutorialTest, TheHintGivesWayToAWindowOverIt) {
  // How strongly it is drawn, through every group above it.
  const auto seen = [](const SceneObject& object) {
    // The factors multiply: groups at 0.5 and 0.5 give 0.25, and a single 0 anywhere above hides
    // the object whatever its own alpha. Objects without a group count as 1.
    float alpha = 1;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
      if (const auto* group = at->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
  };
  Drive(R"([{"actions": [{"operation": {"type": "ShowHint", "localizationId": "hint_1_3"}}]}])");
  player.Pass(1);
  const SceneObject& box = *Player::FindAll("PanelHint").at(0);
  EXPECT_FLOAT_EQ(seen(box), 1);
  player.Tap("Pause");
  player.Reach("PanelPause/Continue");
  EXPECT_FLOAT_EQ(seen(box), 0);
  player.Tap("PanelPause/Continue");
  player.Pass(1);
  EXPECT_FLOAT_EQ(seen(box), 1);
}

TEST_F(TutorialTest, ActionsWaitForTheirConditionsWhileOthersGoAhead) {
  // In the first sequence the hiding waits for the speed bonus by the name "running", and the hint
  // waits for one wood. The arrow depends on a name that nothing has, which must not hold it back.
  // The second sequence starts only when all three are done.
  Drive(
      R"([{"globalConditions": [{"type": "Booster", "Id": "running", "state": "Consumed", "boosters": ["Speed"]}], "actions": [
    {"operation": {"type": "HideArrow"}, "dependencies": ["running"]},
    {"operation": {"type": "ShowHint", "localizationId": "hint_1_1"}, "condition": {"type": "EnoughResources", "resources": [["Wood", 1]]}},
    {"operation": {"type": "MoveArrow"}, "dependencies": ["names nothing"]}]},
    {"actions": [{"operation": {"type": "ShowHint", "localizationId": "hint_1_2", "timeClose": true, "durationShow": 2}}]}])");
  // Only the arrow has gone ahead; the two other actions are still waiting.
  EXPECT_EQ(Arrows(), 1u);
  EXPECT_EQ(Hint(), "");
  level->Take("near");
  EXPECT_TRUE(player.PassUntil([] { return Hint() == "hint_1_1"; }));
  level->Take("+speed");
  EXPECT_EQ(Arrows(), 0u);
  // The bonus hides the arrow, which was the last action left, so the next sequence begins and its
  // hint takes over.
  EXPECT_EQ(Hint(), "hint_1_2");
  player.Pass(2);
  EXPECT_EQ(Hint(), "");
}

TEST_F(TutorialTest, AHintAboutWhatIsOrderedAlreadyIsPassedOver) {
  for (const bool stoneOrdered : {false, true}) {
    SCOPED_TRACE(stoneOrdered ? "the stone is ordered before the hint" : "the stone waits for the hint");
    // The hint comes due with the first wood and is about the stone. In the second round the stone
    // is ordered while the wood is still on its way, so the hint has nothing left to ask for.
    Drive(
        R"([{"globalConditions": [{"type": "EnoughResources", "Id": "wood", "resources": [["Wood", 1]]}], "actions": [
      {"operation": {"type": "ShowHint", "localizationId": "hint_1_3", "about": [[-350, -150]]}, "dependencies": ["wood"]}]}])");
    level->Take("near");
    if (stoneOrdered) level->Take("other");
    bool shown = false;
    player.afterFrame = [&] { shown = shown || Hint() == "hint_1_3"; };
    EXPECT_TRUE(player.PassUntil([] { return Stock(Resource::Types::Wood) == 1; }));
    // Gives a hint that is due time to come up, so that seeing none in the second round means it
    // was passed over and not just late.
    player.Pass(0.5f);
    player.afterFrame = nullptr;
    EXPECT_EQ(shown, !stoneOrdered);
  }
}

// A second tap on what waits in the queue takes it back, so an arrow there must not invite one.
TEST_F(TutorialTest, AnArrowStepsAsideWhileItsThingWaitsInTheQueue) {
  Drive(R"([{"actions": [
    {"operation": {"type": "MoveArrow", "position": [-800, -150]}},
    {"operation": {"type": "MoveArrow", "position": [-350, -150]}}]}])");
  // Arrows are told apart by where their tween starts, since the tween moves the arrow itself. A
  // stepped-aside arrow stays active and only its "Pointer" is off. If no arrow matches, the test
  // fails here, as the `false` returned would satisfy EXPECT_FALSE.
  const auto pointerAt = [](float x) {
    for (const SceneObject* arrow : TutorialManager::I().Arrows())
      if (arrow->IsActive() && std::abs(arrow->Require<TweenPosition>().from.x - x) < 1)
        return arrow->Find("Pointer")->IsActive();
    ADD_FAILURE() << "no arrow at " << x;
    return false;
  };
  level->Take("near");
  level->Take("other");
  const BaseInObject* other = LevelPlayer::Find("other");
  // The test rests on this: the worker has gone for `near`, so `other` is still queued and a tap
  // would cancel it.
  ASSERT_TRUE(OverseerController::I().TapTakesBack(other));
  player.Pass(0.1f);
  EXPECT_TRUE(pointerAt(-800)) << "the worker is on his way there";
  EXPECT_FALSE(pointerAt(-350));
  level->Tap("other");
  ASSERT_FALSE(OverseerController::I().ObjectInOrder(other));
  player.Pass(0.1f);
  EXPECT_TRUE(pointerAt(-350)) << "taken back, it is asked for again";
}

// Its worker may be busy with earlier orders for a while, but the player has done what the hint asked.
TEST_F(TutorialTest, AHintGoesOnceAllItPointsAtIsOrdered) {
  Drive(R"([{"actions": [
    {"operation": {"type": "MoveArrow", "position": [-800, -150]}},
    {"operation": {"type": "MoveArrow", "position": [-350, -150]}},
    {"operation": {"type": "ShowHint", "localizationId": "hint_4_1"}}]}])");
  level->Take("near");
  player.Pass(0.1f);
  // One of the two things pointed at is still to be ordered, so the hint stays.
  EXPECT_EQ(Hint(), "hint_4_1");
  level->Take("other");
  // The stone is still waiting in the queue, which shows that the order itself, and not the
  // worker's arrival, ends the hint.
  ASSERT_TRUE(OverseerController::I().TapTakesBack(LevelPlayer::Find("other")));
  player.Pass(0.1f);
  EXPECT_EQ(Hint(), "");
}

TEST_F(TutorialTest, HidingAChosenArrowWaitsUntilThereIsOne) {
  Drive(R"([{"actions": [
    {"operation": {"type": "HideArrow", "hideType": "HideSelectedArrow", "position": [-350, -150]}},
    {"operation": {"type": "MoveArrow", "position": [-800, -150]}, "delay": 1},
    {"operation": {"type": "MoveArrow", "position": [-350, -150]}, "delay": 1}]}])");
  // Drive() has passed only 0.2 seconds and the arrows come after 1, so the hiding has found
  // nothing yet. It must wait rather than count as done.
  EXPECT_FALSE(player.log.Saw("Tutorial completed"));
  EXPECT_TRUE(player.PassUntil([&] { return player.log.Saw("Tutorial completed"); }, 5));
  const std::vector<SceneObject*> left = Player::FindAll("Arrow");
  ASSERT_EQ(left.size(), 1u);
  // Tells the arrow at -800 from the one at -350, with room for the arrow's own movement.
  EXPECT_LT(left[0]->WorldPosition().x, -700);
}

TEST_F(TutorialTest, ABarsHintWaitsForThatBarAndGoesWithItsUse) {
  for (const auto [postfix, bonus, bar] : {std::tuple("15", "resource", "ResourceBar"),
                                           {"25", "work", "WorkBar"},
                                           {"35", "worker", "WorkerBar"}}) {
    // kDusk ends in a line break, so the bonus becomes one more line of the level source.
    Boot(fmt::format("{}bonus {}\n", kDusk, bonus));
    level->Begin();
    TutorialManager::I().LoadTutorial(postfix);
    ASSERT_TRUE(player.PassUntil([] { return !Hint().empty(); }, 60)) << bonus;
    const std::string step = fmt::format("+{}", bonus);
    // No hindrance means that the bonus can be used now, so the hint has not come too early.
    EXPECT_EQ(LevelPlayer::Hindrance(step), "");
    EXPECT_NEAR(Player::FindAll("Arrow").at(0)->WorldPosition().x,
                Player::FindAll(bar).at(0)->WorldPosition().x, 1);
    level->Take(step);
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(Arrows(), 0u);
  }
}

TEST_F(TutorialTest, TheTwinPlatesLessonComesWithThePlatesReportAndEndsWhenTheGateOpens) {
  Enter(3);
  // The plates stood ready before the lesson began; they report again with the first change of the stock.
  player.Pass(0.5f);
  EXPECT_EQ(Hint(), "");
  std::vector<std::string> walkthrough = levels::Load(LevelSources().at(3)).walkthrough;
  // The first step changes the stock and so brings the plates' report. It is then taken off the
  // list, so that Follow() does not ask for it again.
  level->Take(walkthrough.front());
  walkthrough.erase(walkthrough.begin());
  EXPECT_TRUE(player.PassUntil([&] { return Hint() == "hint_3_2"; }, 1));
  const auto& gate = LevelPlayer::Find("gate")->Object().Require<ButtonGateObject>();
  float openFor = 0, helpWhileOpen = 0;
  player.afterFrame = [&] {
    if (!gate.Opened()) return;
    // Adds up the time the gate stands open. Help still on the screen counts only after the first
    // second of it.
    openFor += Player::kStep;
    // Whatever closes the hint takes a moment.
    if (openFor > 1 && (!Hint().empty() || Arrows() > 0)) helpWhileOpen += Player::kStep;
  };
  level->Follow(walkthrough);
  player.afterFrame = nullptr;
  // Without more than a second of open gate, no frame would have been checked and the zero below
  // would mean nothing.
  EXPECT_GT(openFor, 1);
  EXPECT_EQ(helpWhileOpen, 0);
  EXPECT_FALSE(TutorialManager::I().currentTutorial->IsOn());
}

TEST_F(TutorialTest, ANewcomerWhoObeysAtOnceIsRefusedWhereAHintNamesThingsBehindEachOther) {
  // PlayLesson() is given the player and the level's number, so the level is only put in place
  // here and not entered.
  PutLevelFile(levels::LevelFile(levels::Parse(kOneRoad)));
  player.Restart();
  // One failure has to name both places, so the lesson must be judged to its end and not given up
  // at the first blocked thing.
  EXPECT_THAT([&] { PlayLesson(player, kNumber, levels::Parse(kOneRoad), {}, Pace::Patient); },
              testing::ThrowsMessage<PlaytestFailure>(
                  testing::AllOf(testing::HasSubstr("hint_1_1 asks for food02.2, whose way is blocked"),
                                 testing::HasSubstr("hint_1_3 asks for gold01, whose way is blocked"))));
}

TEST_F(TutorialTest, TheTorchHintPointsAtTheThirdTorchAndEndsByItself) {
  // kDusk has one torch, and these lines add two more, the last under a name of its own so that it
  // can be found.
  Boot(fmt::format("{}by torch00 -150,-150\nby third=torch00 200,250\n", kDusk));
  level->Begin();
  TutorialManager::I().LoadTutorial("31");
  EXPECT_EQ(HintWatcher::Targets(), std::vector{LevelPlayer::Find("third")});
  // Nothing is tapped, so only the reading time can end the lesson.
  player.Pass(BaseTutorial::kReadingTime + 0.1f);
  EXPECT_FALSE(TutorialManager::I().currentTutorial->IsOn());
  EXPECT_EQ(Arrows(), 0u);
}

TEST_F(TutorialTest, BadDataIsRefused) {
  // An unknown operation, an action with no operation, an unknown condition, and two actions that
  // wait for each other.
  for (const char* actions : {R"({"operation": {"type": "Dance"}})", R"({"delay": 1})",
                              R"({"operation": {"type": "HideHint"}, "condition": {"type": "Rain"}})",
                              R"({"operation": {"type": "HideHint", "Id": "a"}, "dependencies": ["b"]},
                                 {"operation": {"type": "HideHint", "Id": "b"}, "dependencies": ["a"]})"}) {
    player.Restart();
    // Defining and instantiating stand in one expression, so the error may come from either.
    EXPECT_THROW(Define(fmt::format(R"([{{"actions": [{}]}}])", actions)).Instantiate(), DataError)
        << actions;
  }
}

}  // namespace
