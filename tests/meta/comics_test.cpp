#include <map>

#include "data/user_data.h"
#include "platform/anim/tween_components.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "playtest/player.h"
#include "progress/award_handler.h"
#include "shell/transition_manager.h"

namespace {

constexpr int kComicsCount = 7;

class ComicsTest : public testing::Test {
 protected:
  // The menu makes the first profile.
  ComicsTest() {
    player.GoToScene(TransitionManager::ID_SCENE_MENU);
    player.Reach("CutscenesButton");
  }
  ~ComicsTest() override { EXPECT_EQ(player.log.errors, std::vector<std::string>()); }

  void OpenWithContinuation(int number) {
    continued = false;
    TransitionManager::I().ComicsCallback = [this] { continued = true; };
    player.GoToScene(number);
    player.Pass(1);
  }
  void SkipToTheEnd() {
    player.Tap("Skip");
    player.Tap("Next");
  }
  static int ComicsRead() { return AwardHandler::I().GetAward("award_reader").Value; }
  static float Alpha(const std::string& path) { return AlphaOf(*Player::FindAll(path).at(0)); }

  bool continued = false;
  Player player{{.dataFolders = {HEARTHROAD_DATA_DIR}, .language = "en"}};
};

TEST_F(ComicsTest, EveryComicsReadsToItsEndAndCountsOnce) {
  constexpr int kMostLines = 40;
  for (int number = 1; number <= kComicsCount; ++number) {
    OpenWithContinuation(number);
    EXPECT_TRUE(UserData::I().ComicsIsShown(number));
    EXPECT_FALSE(TransitionManager::I().ComicsCallback);
    for (int line = 0; line < kMostLines && !continued; ++line) {
      EXPECT_EQ(ComicsRead(), number - 1);
      player.Pass(0.5f);  // Long enough for the player to find a line that does not fit.
      player.Tap("Next");
    }
    EXPECT_TRUE(continued);
  }
  OpenWithContinuation(1);
  SkipToTheEnd();
  EXPECT_TRUE(continued);
  EXPECT_EQ(ComicsRead(), kComicsCount);
}

// Pictures come one by one, a line at a time, so a page is whole only at its last picture. No page may stand
// a third empty for more than two lines. A page that ends on its biggest picture, whose lines before belong
// to the pictures before it, may take one line more.
TEST_F(ComicsTest, NoPageStandsAThirdEmptyForLong) {
  constexpr int kMostLines = 40;
  constexpr float kEmpty = 1.0f / 3;
  const std::map<std::pair<int, std::string>, int> mostEmptyLines = {
      {{4, "Page1"}, 3}, {{6, "Page2"}, 3}, {{7, "Page3"}, 3}};
  for (int number = 1; number <= kComicsCount; ++number) {
    OpenWithContinuation(number);
    std::map<std::string, int> emptyLines;
    for (int line = 0; line < kMostLines && !continued; ++line) {
      player.Pass(1);
      // The title card stands over the page while the opening lines are read.
      for (SceneObject* page : Player::FindAll("Pages").at(0)->Children()) {
        if (!page->IsActive() || !Player::FindAll("TitleCard").empty()) continue;
        float shown = 0, all = 0;
        for (SceneObject* frame : page->Children()) {
          const float area = frame->RectSize().x * frame->RectSize().y;
          all += area;
          shown += AlphaOf(*frame) > 0.99f ? area : 0;
        }
        emptyLines[page->Name()] += shown < (1 - kEmpty) * all;
      }
      player.Tap("Next");
    }
    for (const auto& [page, lines] : emptyLines) {
      const auto allowed = mostEmptyLines.find({number, page});
      EXPECT_LE(lines, allowed == mostEmptyLines.end() ? 2 : allowed->second)
          << "comics " << number << " " << page;
    }
  }
}

TEST_F(ComicsTest, SkipRevealsTheLastPageAndPreviousHidesAPicture) {
  OpenWithContinuation(1);
  player.Tap("Skip");
  player.Pass(1);
  EXPECT_EQ(Alpha("Page3/Frame1") + Alpha("Page3/Frame2") + Alpha("Page3/Frame3"), 3);
  player.Tap("Previous");
  player.Pass(1);
  EXPECT_EQ(Alpha("Page3/Frame2"), 1);
  EXPECT_EQ(Alpha("Page3/Frame3"), 0);
}

// Comics 1 has two start messages, and three pictures of one, two and two lines on its first page.
TEST_F(ComicsTest, APageTurnsBeforeItShowsAndTapsDuringTheTurnAreLost) {
  constexpr int kTapsToTheLastLineOfPage1 = 2 + 2;
  OpenWithContinuation(1);
  player.Tap("Next");
  player.Tap("Next");
  EXPECT_FALSE(Player::FindAll("TitleCard").empty());
  EXPECT_EQ(Alpha("Page1/Frame1"), 0);
  player.Pass(1);
  EXPECT_EQ(Alpha("Page1/Frame1"), 1);
  for (int tap = 0; tap < kTapsToTheLastLineOfPage1; ++tap) player.Tap("Next");

  const Vec2 next = player.Reach("Next");
  const Vec2 previous = player.Reach("Previous");
  player.TapAt(next);
  for (const Vec2 lost : {next, next, next, previous}) player.TapAt(lost);
  EXPECT_FALSE(Player::FindAll("Page1").empty());
  EXPECT_TRUE(player.PassUntil([] { return Player::FindAll("Page1").empty(); }));
  EXPECT_EQ(Alpha("Page2"), 0);  // It is turning over.
  player.Pass(1);
  EXPECT_EQ(Alpha("Page2"), 1);
  EXPECT_EQ(Alpha("Page2/Frame1"), 1);
  EXPECT_EQ(Alpha("Page2/Frame2"), 0);

  // Skip halfway through a turn: the turn is dropped and the last page stands whole.
  for (int tap = 0; tap < 6; ++tap) player.Tap("Next");
  player.Tap("Skip");
  player.Pass(1);
  EXPECT_TRUE(Player::FindAll("Page2").empty());
  EXPECT_EQ(Alpha("Page3"), 1);
  EXPECT_EQ(Alpha("Page3/Frame3"), 1);
  player.Tap("Next");
  EXPECT_TRUE(continued);
}

TEST_F(ComicsTest, TheListUnlocksByProgressAndAReplayEarnsNothing) {
  for (int level = 1; level <= 9; ++level) UserData::I().SaveLevelDump(level, 60, true, 3, 100);
  player.Tap("CutscenesButton");
  player.Reach("Cutscene1/Play");
  EXPECT_TRUE(Player::FindAll("Cutscene2/Play").empty());
  EXPECT_LT(Alpha("Cutscene2/Preview"), 1);
  EXPECT_TRUE(Player::FindAll("Cutscene2/Lock").at(0)->Require<Image>().sprite);  // The list's lock picture.
  player.Tap("PanelCutscenes/Close");

  UserData::I().SaveLevelDump(10, 60, true, 3, 100);
  player.Tap("CutscenesButton");
  EXPECT_EQ(Player::FindAll("List/Preview").size(), kComicsCount);
  player.Tap("Cutscene2/Play");
  SkipToTheEnd();
  EXPECT_TRUE(
      player.PassUntil([] { return Scenes::I().CurrentIndex() == TransitionManager::ID_SCENE_MENU; }));
  EXPECT_TRUE(UserData::I().ComicsIsShown(2));
  EXPECT_FALSE(UserData::I().GetComicsReadStatus(2));
  EXPECT_EQ(ComicsRead(), 0);
}

// Killed on the comics' last page, before the continuation has changed the scene.
TEST_F(ComicsTest, AComicsReadToItsEndKeepsItsAwardThroughAKill) {
  OpenWithContinuation(3);
  SkipToTheEnd();
  ASSERT_TRUE(continued);
  player.KillAndRestart();
  EXPECT_TRUE(UserData::I().GetComicsReadStatus(3));
  EXPECT_EQ(UserData::I().GetAward("award_reader").Value, 1);
}

}  // namespace
