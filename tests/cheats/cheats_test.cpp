/*
 * Drives the cheats as a player would, by keys and by taps on the overlay, and checks the effects
 * in the saved results, the level's stock and the running scene. Each test begins with Start,
 * which restarts the program with cheats on or off, and then goes to a scene with Visit or to a
 * level with Play. Rows and StockOver turn what is on screen and in stock into lists that can be
 * compared.
 */
#include "cheats/cheat_manager.h"
#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/level_task_controller.h"
#include "meta/slots/slots_manager.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/ui/canvas.h"
#include "playtest/level_player.h"
#include "progress/game_bonuses_manager.h"
#include "shell/transition_manager.h"
#include "support/player_fixture.h"

namespace {

using testing::ElementsAre;
constexpr int kMenu = TransitionManager::ID_SCENE_MENU, kMap = TransitionManager::ID_SCENE_MAP;
// It has a bonus bar, and no comics before it or its neighbours.
constexpr int kLevel = 13;

class Cheats : public PlayerTest {
 protected:
  // The settings are written before the restart, so that the new run begins with them.
  void Start(bool cheats) {
    Put("settings.txt", cheats ? "cheats=1" : "cheats=0");
    player.Restart();
    Visit(kMenu);
    UserData::I().SetGameModePanelShown(true);
  }
  void Visit(int scene) {
    player.GoToScene(scene);
    player.Pass(3);
  }
  // The constructor alone brings the level up; the LevelPlayer is dropped at once and the level
  // stays.
  void Play(int number) { const LevelPlayer level(player, number); }
  // Passes time after the key, since some cheats end a level or load another one.
  void Press(char key) {
    player.Press(KeyOf(key));
    player.Pass(5);
  }
  void TapToggle(int times) {
    for (int tap = 0; tap < times; ++tap) player.Tap("CheatsToggle");
  }
  void OpenPanel() {
    TapToggle(5);
    player.Tap("OpenCheats");
  }
  void Choose(const std::string& row) {
    player.Tap(row);
    player.Pass(5);
  }

  // Names of the rows now offered, in their order on the panel. Inactive rows are left out, and
  // at(0) throws when there is no panel.
  static std::vector<std::string> Rows() {
    std::vector<std::string> titles;
    for (const SceneObject* row : Player::FindAll("CheatsPanel/Rows").at(0)->Children()) {
      if (row->IsActive()) titles.push_back(row->Name());
    }
    return titles;
  }
  // Food, wood, stone, gold and gems, less the amounts in before. The size of the list so far is
  // the index into before: when Stone is reached it is 2. Given no argument, it returns the plain
  // stock.
  static std::vector<int> StockOver(const std::vector<int>& before = {0, 0, 0, 0, 0}) {
    using enum Resource::Types;
    std::vector<int> stock;
    for (const Resource::Types type : {Food, Wood, Stone, Gold, Gem}) {
      stock.push_back(GameResourceManager::GetCountResource(type, GameResourceManager::I().Resources) -
                      before[stock.size()]);
    }
    return stock;
  }
  // A level without a saved result counts as a default one, which the tests expect to have 0
  // stars.
  static int StarsOf(int level) {
    return UserData::I().GetLevelDump(level).value_or(LevelDumpData()).EarnedStars;
  }
  static bool BonusIsFull() { return GameManager::I().Bonus(LevelBonus::Kind::Speed).CanActivate(); }
  static int Running() { return GameManager::I().LevelNumber(); }
};

TEST_F(Cheats, NothingHappensWhileTheyAreOff) {
  Start(false);
  Visit(kMap);
  for (const char key : {'O', 'M', 'K', 'P'}) Press(key);
  EXPECT_FALSE(Shown("CheatsToggle") || Files::SaveExists("screen.png"));
  // Neither number is below zero, so a sum of 0 means that both are 0.
  EXPECT_EQ(StarsOf(1) + UserData::I().GetEarnedStars(), 0);
  EXPECT_TRUE(GameBonusesManager::I().GetActiveBonuses().empty());

  Play(kLevel);
  const std::vector<int> stock = StockOver();
  // The keys follow each other without a pause, and one wait at the end covers them all.
  for (const char key : std::string_view("NB234567")) player.Press(KeyOf(key));
  player.Pass(3);
  EXPECT_EQ(StockOver(), stock);
  EXPECT_FALSE(LevelPlayer::Finished() || BonusIsFull() || StarsOf(kLevel) > 0);
}

TEST_F(Cheats, KeysOfALevel) {
  Start(true);
  Play(kLevel);
  const std::vector<int> stock = StockOver();
  for (const char key : {'2', '6', '7', 'O', 'P'}) Press(key);
  // The key adds 10 to four kinds and leaves gems alone, unlike the "Add resources" row, which
  // adds gems too.
  EXPECT_THAT(StockOver(stock), ElementsAre(10, 10, 10, 10, 0));
  EXPECT_TRUE(LevelTaskController::I().IsCompleted(LevelTaskController::I().Tasks().at(0).Key));
  EXPECT_TRUE(BonusIsFull());
  EXPECT_EQ(StarsOf(1), 0) << "O belongs to the map";
  EXPECT_TRUE(Files::ReadSave("screen.png").value_or("").starts_with("\x89PNG"));

  // The counts rise, so each win has to better the result of the one before it.
  for (const int stars : {1, 2, 3}) {
    Play(2);
    // Keys 3, 4 and 5 win with 1, 2 and 3 stars: '2' + 1 is '3'.
    Press(static_cast<char>('2' + stars));
    EXPECT_EQ(StarsOf(2), stars);
  }
  Play(4);
  // Ends the level as finished but with 0 stars, which has no key in this test.
  CheatManager::OpenLevelWithoutStars();
  player.Pass(5);
  EXPECT_TRUE(LevelPlayer::Finished());
  EXPECT_EQ(StarsOf(4), 0);
  // N and B win the level they leave with 3 stars, but do nothing at the last and the first level.
  // The levels started from have no result yet in this test, as an earlier one would blur the
  // check.
  for (const auto& [from, key, to] : {std::tuple(3, 'N', 4), {6, 'B', 5}, {1, 'B', 1}, {60, 'N', 60}}) {
    Play(from);
    Press(key);
    EXPECT_EQ(Running(), to);
    EXPECT_EQ(StarsOf(from), from == to ? 0 : 3);
  }
}

TEST_F(Cheats, KeysOfBothMaps) {
  for (const int map : {kMap, TransitionManager::ID_SCENE_MAP_EXTRA}) {
    SCOPED_TRACE(map);
    Start(true);
    // A profile of its own for each map, so that each starts from nothing.
    PlayerProfileManager::I().CreateProfile(fmt::format("Map {}", map));
    PlayerProfileManager::I().SetCurrentProfile(fmt::format("Map {}", map), true);
    Visit(map);
    Press('K');
    EXPECT_EQ(UserData::I().GetEarnedStars(), 5);
    const std::size_t running = GameBonusesManager::I().GetActiveBonuses().size();
    Press('M');
    EXPECT_EQ(GameBonusesManager::I().GetActiveBonuses().size(), 8u);
    // Shows that M had something to add.
    EXPECT_LT(running, 8u);
    Press('O');
    const int levels = static_cast<int>(Files::ListData("Levels").size());
    EXPECT_EQ(StarsOf(20), 3);
    // What is expected follows the number of levels in the data, so the test also holds for a
    // smaller set: comics 5 need at least 40 levels, and comics 7 need the full count.
    EXPECT_EQ(UserData::I().ComicsIsShown(5), levels >= 40);
    EXPECT_EQ(UserData::I().ComicsIsShown(7), levels == UserData::COUNT_LEVELS_IN_GAME);
    EXPECT_FALSE(UserData::I().ComicsIsShown(2));
  }
}

TEST_F(Cheats, KeysAndRowOfTheSlotMachine) {
  using enum SlotPrizeType;
  // The prizes stand in the order of keys 1 to 7, so that a key's index is also its place in this
  // list.
  const auto points = [] {
    std::vector<int> all;
    for (const SlotPrizeType prize : {Boots, Axe, Shovel, Sword, Hammer, Pickaxe, Gem})
      all.push_back(UserData::I().GetSlotPrizeValue(prize));
    return all;
  };
  // The pass with cheats on comes last, because the panel opened after the loop needs them.
  for (const bool enabled : {false, true}) {
    Start(enabled);
    UserData::I().SetSlotsHintPanelShown(true);
    // A first spin has an outcome of its own.
    UserData::I().SetFirstSlotsSpin(false);
    Visit(TransitionManager::ID_SCENE_SLOTS);
    // There are eight keys for seven prizes: key 8 also sets the machine going, but changes none
    // of these points.
    for (size_t key = 0; key < 8; ++key) {
      std::vector<int> expected = points();
      if (enabled && key < expected.size()) expected[key] += SlotsManager::kPrizeAmount;
      player.Press(KeyOf(static_cast<char>('1' + key)));
      // Asked right after the press, before more time passes: with cheats on the machine must
      // already be busy, with cheats off still idle.
      EXPECT_EQ(SlotsManager::I().IsIdle(), !enabled);
      // The next key must find the machine at rest, or its points could not be told from those of
      // this spin.
      ASSERT_TRUE(player.PassUntil([] { return SlotsManager::I().IsIdle(); }));
      EXPECT_EQ(points(), expected) << "key " << key + 1;
    }
  }
  const int before = points().front();
  OpenPanel();
  EXPECT_THAT(Rows(), ElementsAre("Upgrade all meta items"));
  Choose("Upgrade all meta items");
  Choose("Upgrade all meta items");
  // The row is chosen twice, so the second gain must come on top of the first: 2 times 999 is
  // 1998.
  EXPECT_EQ(points().front(), before + 1998);
}

TEST_F(Cheats, TheHiddenOverlayTakesNoTapsButItsToggles) {
  Start(true);
  const auto visible = [] {
    return Player::FindAll("Cheats/Overlay").at(0)->Require<CanvasGroup>().alpha > 0;
  };
  TapToggle(4);
  // The pause makes the first four taps lapse. Otherwise the next four would bring the count to
  // eight and show the overlay.
  player.Pass(2.1f);
  TapToggle(4);
  EXPECT_FALSE(visible());
  // With the four before, the fifth tap shows the overlay and the sixth follows at once.
  TapToggle(2);
  EXPECT_TRUE(visible()) << "a tap too many comes too soon to hide it";
  player.Tap("OpenCheats");
  // The place is noted while the row can still be reached, to be tapped after the overlay is
  // hidden.
  const Vec2 row = player.Reach("Delete profile data");
  // Gives the delete row something to erase, so that a tap reaching it would show.
  UserData::I().SetEarnedStars(3);
  // After this wait a single tap is enough to hide the overlay.
  player.Pass(1.1f);
  TapToggle(1);
  EXPECT_FALSE(visible());
  player.TapAt(row);
  EXPECT_EQ(UserData::I().GetEarnedStars(), 3);
}

TEST_F(Cheats, RowsFollowTheScene) {
  Start(true);
  OpenPanel();
  EXPECT_THAT(Rows(), ElementsAre("Clear preferences", "Delete profile data"));
  Preferences::I().SetInt("RateUsSanded", 1);
  Choose("Clear preferences");
  EXPECT_FALSE(Preferences::I().Has("RateUsSanded"));

  // The panel stays open across the change of scene, so its rows can be read without opening it
  // again.
  Visit(kMap);
  EXPECT_THAT(Rows(), ElementsAre("Clear preferences", "Delete profile data", "Unlock all lvls"));
  Choose("Unlock all lvls");
  EXPECT_EQ(StarsOf(20), 3);
  Choose("Delete profile data");
  EXPECT_EQ(StarsOf(20), 0);
  // Deleting the data empties the profile but leaves it as the current one.
  EXPECT_TRUE(PlayerProfileManager::I().GetCurrentProfile());

  player.Tap("CheatsPanel/Close");
  Play(kLevel);
  // The overlay is still shown, so one tap opens the panel without the five on the toggle.
  player.Tap("OpenCheats");
  EXPECT_THAT(Rows(),
              ElementsAre("Next lvl", "Previous lvl", "Complete lvl", "Add resources", "Reset boosts"));
  const std::vector<int> stock = StockOver();
  Choose("Add resources");
  Choose("Reset boosts");
  EXPECT_THAT(StockOver(stock), ElementsAre(10, 10, 10, 10, 10));
  // Resetting the boosts fills the bonus bar rather than emptying it.
  EXPECT_TRUE(BonusIsFull());
  Choose("Complete lvl");
  EXPECT_EQ(StarsOf(kLevel), 3);
  // From level 13 to 14, and then back to 13.
  Choose("Next lvl");
  EXPECT_EQ(Running(), kLevel + 1);
  Choose("Previous lvl");
  EXPECT_EQ(Running(), kLevel);
}

}  // namespace
