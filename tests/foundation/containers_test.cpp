/*
 * Covers three independent helpers: CSV splitting, notifications sent by name, and the pool of
 * reusable scene objects. The latter two are tested where their lists change during use, through
 * observers that leave while being told and instances that are freed twice.
 */
#include "foundation/csv_parser.h"
#include "foundation/notification_center.h"
#include "foundation/object_pool.h"
#include "support/test_run.h"

namespace {

using Containers = EngineTest;

TEST(CsvParser, SplitsLinesAndHalvesQuotesInTheGrid) {
  // A comma at the end adds no field, but a carriage return at the end does. Doubled quotes stay
  // doubled at this stage.
  const std::map<std::string, std::vector<std::string>> cases = {
      {"a,,b", {"a", "", "b"}},     {",a", {"", "a"}},
      {"a, b,", {"a", " b"}},       {"a,b\r", {"a", "b", ""}},
      {R"("x,y",z)", {"x,y", "z"}}, {R"("a""b","")", {R"(a""b)", R"("")"}}};
  for (const auto& [line, fields] : cases) EXPECT_EQ(CsvParser::SplitCsvLine(line), fields) << line;
  const CsvGrid grid = CsvParser::SplitCsvGrid("k\n\"a\"\"b\",c");
  // Columns is one more than the widest row's two fields. Indices go column first, so Text(0, 1)
  // is the second row's first cell, where the quotes are now halved. The first row has no second
  // cell, hence the null.
  EXPECT_EQ(grid.Columns(), 3);
  EXPECT_EQ(grid.Text(0, 1), "a\"b");
  EXPECT_EQ(grid.Cell(1, 0), nullptr);
}

// Removes itself from within its own call, while the center is still going through its observers.
struct OnceObserver : Component {
  void Describe(Fields& fields) override { fields.Action("OnBell", this, &OnceObserver::OnBell); }
  void OnBell(const Notification& notification) {
    ++heard;
    NotificationCenter::DefaultCenter().RemoveObserver(this, notification.name);
  }
  int heard = 0;
};

TEST_F(Containers, ObserversMayLeaveOrDieWithoutHarmToTheOthers) {
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  std::vector<OnceObserver*> observers;
  for (int i = 0; i < 3; ++i) observers.push_back(&SceneObject::Create("Observer").Add<OnceObserver>());
  // Observer 0 is added twice but must hear the bell only once.
  for (const int i : {0, 1, 2, 0}) center.AddObserver(observers[i], "OnBell");
  observers[1]->Object().Destroy();
  center.PostNotification(nullptr, "OnBell");
  center.PostNotification(nullptr, "OnBell");
  EXPECT_EQ((std::vector{observers[0]->heard, observers[1]->heard, observers[2]->heard}),
            (std::vector{1, 0, 1}));
}

TEST_F(Containers, ThePoolHandsOutTheLongestWaitingInstance) {
  ObjectPool& pool = ObjectPool::I();
  pool.prefabs = {Template::Define("pooled", "{}"), Template()};
  // The valid range is 0 to 1, and slot 1 holds an empty template, so each of these gives null.
  for (const int index : {-1, 1, 2}) EXPECT_EQ(pool.GetItem(index), nullptr);
  SceneObject* first = pool.GetItem(0);
  SceneObject* second = pool.GetItem(0);
  pool.FreeItem(second);
  // Freeing twice must not queue the instance twice. FreeAll then adds first behind second, and
  // they come out in that order.
  pool.FreeItem(second);
  pool.FreeAll();
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(pool.GetItem(0), second);
  EXPECT_EQ(pool.GetItem(0), first);
  EXPECT_TRUE(first->IsActive());
  EXPECT_THAT(pool.GetItem(0), testing::Not(testing::AnyOf(first, second)));
}

}  // namespace
