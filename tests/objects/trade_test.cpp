/*
 * Checks the things that trade or work in cycles: markets, shrines, producers, the altar and
 * bushes. The tests work a thing, wait for its fire, sound or picture to change, and compare
 * stock, task and score before and after. The waiting matters, since an order means something else
 * while a shrine burns or a bush grows.
 */
#include "objects/buildings/production_build_object.h"
#include "objects/object_fixture.h"
#include "objects/trade/credence_object.h"
#include "objects/trade/market_place_object.h"

namespace {

class TradeTest : public ObjectTest {
 protected:
  // True at once if the shrine is already in that state, so wait for the opposite state first to
  // catch a new lighting.
  [[nodiscard]] bool ShrineTurns(bool lit) {
    return player.PassUntil([&] { return Thing<CredenceObject>("shrine").IsFire() == lit; }, 60);
  }
  static int Gain(const std::string& market) {
    return Thing<MarketPlaceObject>(market).Resources.at(0).Count;
  }
};

TEST_F(TradeTest, AMarketTakesThreeOrdersAtOnceAndMoreAfterwards) {
  BootWith("act_clear_wood01", "by market=market_place01 600,170");
  for (int tap = 0; tap < 4; ++tap) {
    level->Tap("market");
    player.Pass(0.5f);
  }
  Settle();
  // Four taps leave three orders, each of which takes three wood, gives two gold and scores 40.
  // The fourth tap is dropped and not kept for later, as the gold stays at 6 until the market is
  // worked again.
  EXPECT_EQ(Gained(Wood), -9);
  EXPECT_EQ(Gained(Gold), 6);
  EXPECT_EQ(Rules().Scores(), 120);
  EXPECT_EQ(AwardCount("award_trader"), 3);
  Work("market");
  EXPECT_EQ(Gained(Gold), 8);
}

TEST_F(TradeTest, AProducerWorksOnlyWhileItsOwnShrineBurns) {
  for (const auto& [kind, building] :
       {std::pair("wood", "sawmill"), {"stone", "quarry"}, {"gold", "goldmine"}, {"food", "farm"}}) {
    SCOPED_TRACE(kind);
    BootWith(fmt::format("act_light_shrine_{}01", kind),
             fmt::format("upgrades {1} 2\nby shrine=credence_table_{0}01 -500,-150\nby food01 -700,-130\n"
                         "by works={1}01 -300,170 drop -120,120",
                         kind, building));
    Work("food01");
    player.Pass(15);
    // The level allows a second upgrade, but without the fire the building neither produces nor
    // can be improved.
    EXPECT_FALSE(LevelPlayer::Find("works.drop") || Open("works"));
    level->Take("shrine");
    ASSERT_TRUE(ShrineTurns(true));
    EXPECT_EQ(Progress(), 1);
    EXPECT_TRUE(Open("works"));
    EXPECT_TRUE(Hears("item_appear"));
    EXPECT_FALSE(Open("shrine"));
    ASSERT_TRUE(ShrineTurns(false));
    // What was made during the fire can still be fetched after it, but nothing follows.
    Work("works.drop");
    player.Pass(15);
    EXPECT_FALSE(LevelPlayer::Find("works.drop"));
    EXPECT_TRUE(Thing("shrine").IsPinging());
  }
}

TEST_F(TradeTest, MarketShrinesBlockMarketsOrRaiseTheirGains) {
  const struct {
    const char* kind;
    bool blocks;
    // What the first and the second market give, while it burns for the second time and afterwards.
    std::pair<int, int> burning, after;
  } cases[] = {
      {"market", true, {2, 2}, {2, 2}}, {"fair", false, {3, 3}, {2, 2}}, {"guild", false, {4, 2}, {4, 2}}};
  for (const auto& [kind, blocks, burning, after] : cases) {
    SCOPED_TRACE(kind);
    BootWith("act_take_key01", fmt::format("by shrine=credence_table_{}01 -500,-150\n"
                                           "by first=market_place01 -300,170\nby second=market_place02 0,170",
                                           kind));
    // Lit twice to tell a passing gain from a lasting one. The fair gives 2 + 1 = 3 both times and
    // falls back to 2, while the guild adds one to the first market at each lighting and keeps it:
    // 2 + 1 + 1 = 4.
    for (int lighting = 0; lighting < 2; ++lighting) {
      ASSERT_TRUE(ShrineTurns(false));
      // Asked while the shrine is out, both before the first lighting and after it: the market
      // shrine closes the markets until it burns.
      EXPECT_EQ(Open("first"), !blocks);
      level->Take("shrine");
      ASSERT_TRUE(ShrineTurns(true));
    }
    const int gold = Stock(Gold);
    Work("first");
    EXPECT_EQ(std::pair(Stock(Gold) - gold, Gain("second")), burning);
    ASSERT_TRUE(ShrineTurns(false));
    EXPECT_EQ(std::pair(Gain("first"), Gain("second")), after);
  }
}

TEST_F(TradeTest, AnAltarIsWokenChargesAndFillsTheBonusBars) {
  BootWith("act_use_altar01", "bonus speed\nby altar=altar01 -500,170");
  Work("altar");
  EXPECT_EQ(Rules().Scores(), 50);
  EXPECT_FALSE(Open("altar"));
  ASSERT_TRUE(Hears("altar_ready"));
  // Spends the speed bonus first, so that the open bonus at the end comes from the altar.
  level->Take("+speed");
  ASSERT_TRUE(player.PassUntil([] { return !Rules().SpeedBonusActive(); }, 60));
  Work("altar");
  // The altar was worked twice, but waking it does not count as a use.
  EXPECT_EQ(Progress(), 1);
  EXPECT_EQ(Gained(Food), -1);
  EXPECT_TRUE(Open("+speed"));
  EXPECT_FALSE(Open("altar"));
}

TEST_F(TradeTest, BushesArePlantedOnceAndPickedAgainAndAgain) {
  for (const auto& [name, key, food] :
       {std::tuple("bush01", "act_pick_bush01", 2), {"bush_big01", "act_pick_bush02", 4}}) {
    BootWith(key, fmt::format("by bush={} -500,150", name));
    Work("bush");
    // Taken after the planting. The same figure at the end shows that picking costs no wood.
    const int wood = Stock(Wood);
    EXPECT_FALSE(Open("bush"));
    EXPECT_TRUE(Hears("bush_ready"));
    EXPECT_TRUE(Picture("bush").ends_with("_ripe"));
    Work("bush");
    EXPECT_TRUE(Picture("bush").ends_with("_green"));
    Work("bush");
    // Three orders give two counts: one plants, two pick. For the small bush that is 2 * 2 = 4
    // food and 40 points.
    EXPECT_EQ(Progress(), 2);
    EXPECT_EQ(Gained(Food), 2 * food);
    EXPECT_EQ(Rules().Scores(), 20 * food);
    EXPECT_EQ(Stock(Wood), wood);
  }
}

}  // namespace
