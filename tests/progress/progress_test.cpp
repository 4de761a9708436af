/*
 * Plays through awards, boosters, prize bags, chest stars and slot income for named player
 * profiles, and checks both what the managers report and what has reached the disk. SetUp starts a
 * fresh run with Ada as the player, and several tests switch to Bo to show that nothing of hers
 * leaks over. The disk is read back by decoding Ada's profile file, so those checks don't depend
 * on what the managers hold in memory. Time matters throughout, since boosters and income go by
 * real seconds.
 */
#include "data/saves/player_profile_manager.h"
#include "data/saves/save_format.h"
#include "data/user_data.h"
#include "platform/io/files.h"
#include "platform/scene/scenes.h"
#include "progress/award_handler.h"
#include "progress/game_bonuses_manager.h"
#include "progress/game_bonuses_progress_manager.h"
#include "progress/slot_income_manager.h"
#include "progress/slot_utils.h"
#include "support/test_run.h"

namespace {

using enum GameBonus::GameBonusTypes;
using testing::ElementsAre;

class Progress : public EngineTest {
 protected:
  void SetUp() override {
    Restart();
    Select("Ada");
  }
  // Creates the profile before choosing it, then saves, so that its file exists by the time OnDisk
  // reads it.
  static void Select(const std::string& name) {
    PlayerProfileManager::I().CreateProfile(name);
    PlayerProfileManager::I().SetCurrentProfile(name);
    PlayerProfileManager::I().SaveAll();
  }
  // What a kill at this moment would leave.
  static ProfileData OnDisk() {
    return SaveFormat::DecodeProfile(Files::ReadSave("Profiles/Ada.profile").value());
  }
  // Reads the first stored booster and throws when none is stored, so a booster has to be started
  // and saved first.
  static int SecondsOnDisk() {
    return OnDisk().GetValue<std::vector<GameBonus>>("game_bonuses").at(0).TimeDown;
  }

  Owner listener;
};

TEST_F(Progress, AwardsTellEachTierOnceAndStayWithTheirPlayer) {
  std::vector<int> targets;
  AwardHandler& awards = AwardHandler::I();
  awards.OnAwardUnlocked.Subscribe(&listener,
                                   [&](const std::string&, int, int target) { targets.push_back(target); });
  awards.UpdateAward("award_food", 800);
  awards.UpdateAward("award_food", 1);
  // A jump to 800 passes the targets 50 and 750 and reports both, in order. One more point, to
  // 801, passes none and must not repeat them.
  EXPECT_THAT(targets, ElementsAre(50, 750));
  EXPECT_FALSE(awards.IsUnlocked("award_food", 1));
  EXPECT_THROW(awards.UpdateAward("award_collector", 1), std::invalid_argument);
  Select("Bo");
  // Switching to Bo has written Ada's 801. Bo counts from nothing, so his 2 is still 2 after the
  // restart.
  EXPECT_EQ(OnDisk().GetValue<std::string>("award_food"), R"({"Key":"award_food","Value":801})");
  awards.UpdateAward("award_food", 2);
  Restart();
  EXPECT_EQ(UserData::I().GetAward("award_food").Value, 2);
}

TEST_F(Progress, BoostersExtendToACapAndRunOutInRealTime) {
  GameBonusesManager& boosters = GameBonusesManager::I();
  // Each start adds 600 seconds to what is left, up to 1800, so the fourth one changes nothing.
  for (const int left : {600, 1200, 1800, 1800}) {
    boosters.StartBonus(Market);
    EXPECT_THAT(boosters.GetActiveBonuses(), ElementsAre(GameBonus(Market, left)));
  }
  UserData::I().SetGameBonuses({GameBonus(Market, 1)});
  boosters.Clear();
  // Game time stands still here, yet the one second left runs out, because boosters go by real
  // time.
  Time::SetScale(0);
  Pass(5);
  EXPECT_EQ(boosters.FindActive(Market), nullptr);
  boosters.StartBonus(Market);
  // A booster that ran out starts again at the plain 600.
  EXPECT_EQ(SecondsOnDisk(), 600);
}

TEST_F(Progress, BoostersAndDrawsAreOnDiskWhenTheyCouldBeLost) {
  GameBonusesManager::I().StartBonus(Market);
  GameBonusesManager::I().DrawPrize();
  // The first bag holds 16 prizes, and the one just drawn must already be missing from the saved
  // copy.
  EXPECT_EQ(OnDisk().GetValue<RandomBlock<GameBonus::GameBonusTypes>>("prize_random_block").Items.size(), 15);
  // The order counts: the switch to Bo comes last, because after it Ada's booster is no longer the
  // active one and the loop's first check would fail.
  const std::vector<std::function<void()>> moments = {[] { Scenes::I().OnLeaving(); },
                                                      [this] { run->SetInBackground(true); },
                                                      [this] { Restart(); }, [] { Select("Bo"); }};
  for (const auto& moment : moments) {
    EXPECT_TRUE(GameBonusesManager::I().BonuseIsActive(Market));
    const int before = SecondsOnDisk();
    // The stored time is in whole seconds, so the wait has to be longer than one for the number to
    // drop.
    Pass(1.5f);
    moment();
    EXPECT_LT(SecondsOnDisk(), before);
  }
  EXPECT_FALSE(GameBonusesManager::I().BonuseIsActive(Market));
}

TEST_F(Progress, TheBagsGrowWithTheCampaign) {
  RandomBlock<GameBonus::GameBonusTypes> prizes;
  RandomBlock<bool> chests;
  for (const auto& [level, size] :
       {std::pair{1, 16}, {3, 21}, {4, 24}, {6, 24}, {7, 31}, {9, 36}, {13, 44}}) {
    // The same two bags are filled again for each level, so a fill must replace what the last one
    // left, or the sizes would add up.
    GameBonusesManager::FillPrizeRandomBlock(prizes, level);
    GameBonusesManager::FillChestRandomBlock(chests, level);
    EXPECT_EQ(prizes.Items.size(), size);
    int wins = 0;
    for (int game = 0; game < 5; ++game) wins += chests.Next();
    // Below level 4 all five draws win; from level 4 on, three of the five do.
    EXPECT_EQ(wins, level < 4 ? 5 : 3);
  }
}

TEST_F(Progress, NewChestStarsAreShownOnceAndWaitForAMap) {
  GameBonusesProgressManager& chest = GameBonusesProgressManager::I();
  UserData::I().SetEarnedStars(4);
  chest.Load();
  chest.AddStars(3, 7);
  std::vector<int> shown;
  for (int visit = 0; visit < 3; ++visit) {
    // The first visit has no listener, so the stars must wait. The second shows them and the third
    // has nothing left to show.
    if (visit == 1) {
      chest.OnStarsToShow.Subscribe(&listener, [&](int from, int count, int level) {
        shown.insert(shown.end(), {from, count, level});
      });
    }
    chest.OnMapLoaded();
    Pass(0.5f);
  }
  // Three stars were added to four, but just one is shown, counted from 4, for level 7.
  EXPECT_THAT(shown, ElementsAre(4, 1, 7));
  Select("Bo");
  EXPECT_EQ(chest.CountStars, 0);
}

TEST_F(Progress, ToolsLevelUpAndIncomeWaitsForAPlayer) {
  // The pairs sit at the edges: a negative count gives the plain factor, 8 is one short of the
  // first step at 9, and 1000 gives 1.25.
  for (const auto& [points, factor] : {std::pair{-3, 1.0f}, {8, 1}, {9, 1.05f}, {74, 1.2f}, {1000, 1.25f}}) {
    UserData::I().SetSlotPrizeValue(SlotPrizeType::Axe, points);
    EXPECT_EQ(SlotUtils::GetSlotPrizeValue(SlotPrizeType::Axe), factor);
  }
  PlayerProfileManager::I().DeleteProfile("Ada");
  // The income falls due while no profile is there to take it. It isn't lost: Bo has 10 gems a few
  // frames after he is chosen.
  Pass(SlotIncomeManager::I().IncomeDuration() + 5);
  Select("Bo");
  Frames(3);
  EXPECT_EQ(UserData::I().GetSlotPrizeValue(SlotPrizeType::Gem), 10);
}

}  // namespace
