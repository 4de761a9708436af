/*
 * Checks the game's data tables: action rows, level files, path graphs and translated texts. The
 * tests put small files into the data folder with PutData, start the loading routines and let
 * frames pass, because results arrive only as the routines are stepped. Damaged files must leave
 * an error naming the file, which each test takes from the log.
 */
#include "data/config_manager.h"
#include "data/level/level_parser.h"
#include "data/text/localization_item.h"
#include "data/text/localization_manager.h"
#include "foundation/routine_helper.h"
#include "platform/io/files.h"
#include "platform/ui/text.h"
#include "support/test_run.h"

namespace {

using enum Resource::Types;
using Tables = EngineTest;

std::string Fixture(const std::string& name) {
  return Files::ReadFile(HEARTHROAD_FIXTURES "/" + name).value();
}

TEST_F(Tables, ActionRowsAreReadFromTheDataFolder) {
  PutData("Configs/Actions.csv", Fixture("action_tables/small.csv"));
  ConfigManager& table = ConfigManager::I();
  // Asked before the table is loaded, so this routine has to wait for LoadActions and then finish
  // with the loaded row.
  const CoroutineWithData early(RoutineHelper::I(), table.GetPlayerActionAsync("chop"));
  RoutineHelper::Run(table.LoadActions());
  Pass(0.3f);
  EXPECT_EQ(early.Result().value(), (PlayerAction{{{Worker, 1}, {Food, 2}}, Resource(Wood, 3), 2.5f}));
  // A row without any contents yields an empty action, which differs from the missing result for
  // an unknown key. Keys are case-sensitive: chop exists, Chop does not.
  EXPECT_EQ(table.GetPlayerAction("a,b"), PlayerAction());
  EXPECT_EQ(table.GetPlayerAction("numbered"), (PlayerAction{{}, Resource(Gem, 1), 1}));
  EXPECT_FALSE(table.GetPlayerAction("Chop"));

  // In turn: a column given twice, no Duration column, a key given twice, and an item called Iron
  // that is refused.
  for (const char* damaged : {"K,Food,Food,Duration", "K,Food\na,1", "K,Duration\na,1\na,2",
                              "K,Give_Item,Give_Amount,Duration\na,Iron,1,1"}) {
    PutData("Configs/Actions.csv", damaged);
    RoutineHelper::Run(table.LoadActions());
    Frames(2);
    EXPECT_TRUE(log.TakeError("Configs/Actions.csv")) << damaged;
  }
}

TEST_F(Tables, ALevelIsReadOnceAndKeepsTheOrderOfItsObjects) {
  PutData("Levels/Level100/Level.txt", Fixture("levels/small.json"));
  const CoroutineWithData first(RoutineHelper::I(), LevelParser::GetLevel(100));
  // Started before the first read has finished; both must end with the same level.
  const CoroutineWithData overlapping(RoutineHelper::I(), LevelParser::GetLevel(100));
  Frames(2);
  EXPECT_EQ(first.Result(), overlapping.Result());
  // No frame passes between starting this read and asking for its result, so a level already read
  // is handed out at once.
  EXPECT_EQ(first.Result(), CoroutineWithData(RoutineHelper::I(), LevelParser::GetLevel(100)).Result());
  const Level& level = *first.Result().value();
  EXPECT_EQ(level.Objects().at(0).second.Position, Vec2(1.5f, -2));
  EXPECT_EQ(level.Objects().at(1).second.Name, "wood01");
  EXPECT_EQ(level.Paths().Joints.at(0).Point2ID, "c");
  EXPECT_EQ(level.Task1, Task("abc_variantof_act_take_wood", 5));
  EXPECT_FALSE(level.Task2 || level.Task3);
  EXPECT_EQ(level.Time3, 90.5f);
  EXPECT_EQ(level.MaxUpgradeValues.at("sawmill"), 2);
}

TEST_F(Tables, AMissingOrDamagedLevelIsLogged) {
  const CoroutineWithData missing(RoutineHelper::I(), LevelParser::GetLevel(99));
  Frames(2);
  // A missing file gives a result that holds a null level, whereas a damaged one, below, gives no
  // result at all.
  EXPECT_EQ(missing.Result().value(), nullptr);
  EXPECT_TRUE(log.TakeError("Json level 99 is empty"));
  // In turn: JSON cut short, a text for a number, a number too large for any integer type, a layer
  // without its members, and brackets nested 100,000 deep, which would exhaust the stack of an
  // unbounded recursive parser.
  for (const std::string& damaged :
       std::vector<std::string>{"{", R"({"StartGem": "x"})", R"({"StartGem": 1e30})",
                                R"({"LayerContainer": {"Layers": [{}]}})", std::string(100000, '[')}) {
    PutData("Levels/Level99/Level.txt", damaged);
    const CoroutineWithData read(RoutineHelper::I(), LevelParser::GetLevel(99));
    Frames(2);
    EXPECT_FALSE(read.Result());
    EXPECT_TRUE(log.TakeError("Levels/Level99/Level.txt"));
    // Drops whatever else this case logged, so that the next one starts with an empty log.
    log.errors.clear();
  }
}

TEST_F(Tables, JoiningAddsOnePointAtMostAndNoJointTwice) {
  PathGraph graph;
  graph.Join({0, 0}, {50, 0});
  graph.Add({0, 0});
  // Closeness is judged on each axis by itself: a point 8.53 away on both axes, about 12.06 in a
  // straight line, still counts as the same, while 8.54 on one axis does not.
  EXPECT_TRUE(graph.PointExist({8.53f, -8.53f}) && !graph.PointExist({8.54f, 0}));
  // (1, 1) counts as the existing (0, 0), so this repeats the first joint, and the next call
  // repeats it in reverse. Two points and one joint remain.
  graph.Join({1, 1}, {50, 0});
  graph.Join({50, 0}, {0, 0});
  EXPECT_EQ(graph.Points.size(), 2);
  EXPECT_EQ(graph.Joints.size(), 1);
  EXPECT_EQ(graph.Points[1].ID.size(), 36);
  // INT_MIN / -1 overflows and division by zero is undefined in C++, so the operator has to answer
  // both itself: INT_MIN stays as it is and -7 / 0 gives 0.
  EXPECT_EQ((Integer2{INT_MIN, -7} / Integer2{-1, 0}), (Integer2{INT_MIN, 0}));
}

TEST_F(Tables, LabelsFollowTheLanguageAskedForLast) {
  PutData("Localization_xx/localization.csv", Fixture("text_tables/small.csv"));
  SceneObject& object = SceneObject::Create("Label");
  const Text& label = object.Add<Text>();
  object.Add<LocalizationItem>().stringId = "hello";
  Frames();
  // Until a table is loaded, the label shows its key.
  EXPECT_EQ(label.text, "hello");
  // The second request comes while the first is still under way, and the texts must end up as
  // those of the second.
  LocalizationManager::I().SetCurrentLocale("en");
  LocalizationManager::I().SetCurrentLocale("xx");
  Frames(3);
  EXPECT_EQ(label.text, "Welcome");
  // This language has no pictures of its own.
  EXPECT_TRUE(log.TakeError("Localization_xx/logo.png is missing or not a picture"));
  EXPECT_TRUE(log.TakeError("Localization_xx/logo_ce.png is missing or not a picture"));
  EXPECT_EQ(LocalizationManager::GetLocalizedString("quoted"), "Say \"hi\", friend");
  EXPECT_EQ(LocalizationManager::GetLocalizedString("lines"), "a\nb");
  // 7 is padded to two digits, and a {0} that arrives inside an argument is not filled in again.
  EXPECT_EQ(LocalizationManager::Format("level", 7, "{0}"), "Level 07 of {0}");
  // Whatever has no matching argument stays as written: an index out of range, a name, an unclosed
  // brace and a printf mark.
  EXPECT_EQ(FormatText("%s {9} {x} {0", {"a"}), "%s {9} {x} {0");
}

TEST_F(Tables, AVariantTaskNamesItsBuilding) {
  PutData("Localization_xx/localization.csv",
          "title_feast_variantof_act_build_farm02,Feast\ntitle_build_farm01,Build a farm");
  LocalizationManager::I().SetCurrentLocale("xx");
  Frames(2);
  // Both of its pictures are missing.
  EXPECT_TRUE(log.TakeError("Localization_xx/logo"));
  const std::vector tasks = {Task("act_build_mill01", 1), Task("feast_variantof_act_build_farm02", 1)};
  // The variant task concerns farm02 and the key farm01, yet they match: the number at the end
  // does not count. The variant's title is joined with the building's word. The mill has only a
  // plain task and gets an empty text.
  EXPECT_EQ(LocalizationManager::GetBuildObjectValueByKey("act_build_farm01", 0, tasks), "Feast farm");
  EXPECT_EQ(LocalizationManager::GetBuildObjectValueByKey("act_build_mill01", 0, tasks), "");
}

}  // namespace
