#include "data/user_data.h"
#include "objects/buildings/camp_object.h"
#include "objects/object_fixture.h"
#include "progress/game_bonuses_manager.h"

namespace {

using enum GameBonus::GameBonusTypes;
using Stages = BaseCharacter::Stages;

// What a booster or a tool changes, measured in a level that is played by taps.
enum class Measure {
  Walking,     // the fastest step of a character on its way, in units a second
  WorkRate,    // one over the seconds that a character works on the thing
  Paid,        // the stock that an order of the thing takes
  GoldGained,  // the gold that working the thing brings home
  CampPlaces,  // how many workers the camp holds
  Cooldown,    // the seconds until the speed bar is full
  BarTime,     // the seconds that the speed bonus runs
};

class BoostersTest : public ObjectTest {
 protected:
  // Above the levels whose camp the larger tent does not replace.
  static constexpr int kLevel = 4;
  // A tool at this many points is at its top level.
  static constexpr int kTopPoints = 75;
  // A step this long in one frame is a character that was placed, not one that walks.
  static constexpr float kNoWalk = 50;

  void BootLevel(const std::string& camp, const std::string& things) {
    Boot(
        fmt::format("task act_take_key01 9\nstock food {0} wood {0} stone {0} gold {0} gem {0}\nbonus speed\n"
                    "road -900,0 900,0\nby {1} -800,180\n{2}{3}",
                    kPlenty, camp, kHeroes, things),
        0, kLevel);
    if (things.empty()) return player.Pass(1);
    EXPECT_TRUE(player.PassUntil([] { return !LevelPlayer::OpenSteps().empty(); }));
  }

  static int StockUnits() {
    int units = 0;
    for (const auto type : {Food, Wood, Stone, Gold, Gem}) units += Stock(type);
    return units;
  }
  // Seconds until the condition holds, by frames.
  float SecondsUntil(const std::function<bool()>& condition) {
    int frames = 0;
    for (; !condition() && frames < 60 * 120; ++frames) player.Frames();
    return static_cast<float>(frames) * Player::kStep;
  }

  float Take(Measure measure, const std::string& id) {
    LevelBonus& bar = Rules().Bonus(LevelBonus::Kind::Speed);
    switch (measure) {
      case Measure::Walking: {
        std::map<const BaseCharacter*, Vec2> last;
        float fastest = 0;
        player.afterFrame = [&] {
          for (const BaseCharacter* walker : World::I().FindAll<BaseCharacter>()) {
            const Vec2 at = walker->Object().WorldPosition();
            const auto [seen, first] = last.try_emplace(walker, at);
            const float step = glm::distance(at, seen->second);
            if (!first && walker->Stage() == Stages::InWay && step < kNoWalk)
              fastest = std::max(fastest, step);
            seen->second = at;
          }
        };
        Work(id);
        player.afterFrame = nullptr;
        return fastest / Player::kStep;
      }
      case Measure::WorkRate: {
        int frames = 0;
        player.afterFrame = [&] {
          const auto all = World::I().FindAll<BaseCharacter>();
          frames +=
              std::ranges::any_of(all, [](const BaseCharacter* c) { return c->Stage() == Stages::Working; });
        };
        Work(id);
        player.afterFrame = nullptr;
        return 1 / (static_cast<float>(frames) * Player::kStep);
      }
      case Measure::Paid: {
        const int before = StockUnits();
        level->Take(id);
        return static_cast<float>(before - StockUnits());
      }
      case Measure::GoldGained:
        Work(id);
        return static_cast<float>(Gained(Gold));
      case Measure::CampPlaces:
        return static_cast<float>(Rules().campObject()->MaxCharacters());
      case Measure::Cooldown:
        level->Begin();
        return SecondsUntil([&] { return bar.CanActivate(); });
      case Measure::BarTime:
        level->Begin();
        (void)SecondsUntil([&] { return bar.CanActivate(); });
        level->Take("+speed");
        return SecondsUntil([&] { return !bar.IsActive(); });
    }
    return 0;
  }
};

TEST_F(BoostersTest, EachBoosterAndToolChangesTheLevelByItsAmount) {
  const auto booster = [](GameBonus::GameBonusTypes kind) {
    return [kind] { GameBonusesManager::I().StartBonus(kind); };
  };
  const auto tool = [](SlotPrizeType kind) {
    return [kind] { UserData::I().SetSlotPrizeValue(kind, kTopPoints); };
  };
  const std::string far = "on far=food01 880,0\n";
  const struct {
    const char* name;
    std::function<void()> grant;
    Measure measure;
    std::string things;
    // Without it and with it. Measures of time only tell the ratio.
    float plain, boosted;
    bool exact = false;
    const char* camp = "tent03";
  } cases[] = {
      {"CharacterMoveSpeed", booster(CharacterMoveSpeed), Measure::Walking, far, 1, 1.1f},
      {"CharacterWorkSpeed", booster(CharacterWorkSpeed), Measure::WorkRate, "on thing=tree01 0,0\n", 1,
       1.1f},
      // A quarter of the 14 that the upgrade costs, workers included, taken from the first kind on.
      {"BuildsCost", booster(BuildsCost), Measure::Paid,
       "upgrades farm 3\nby thing=farm02 -400,170 drop -220,120\n", 12, 8, true},
      {"TwoWorkers", booster(TwoWorkers), Measure::CampPlaces, "", 1, 2, true, "tent01"},
      {"Market", booster(Market), Measure::GoldGained, "by thing=market_place01 100,170\n", 2, 3, true},
      // A quarter of 11, rounded.
      {"EnemyCost", booster(EnemyCost), Measure::Paid, "on thing=enemy_golem01 500,0\n", 9, 6, true},
      {"LevelBonusCooldown", booster(LevelBonusCooldown), Measure::Cooldown, "", 1, 0.9f},
      {"LevelBonusDuration", booster(LevelBonusDuration), Measure::BarTime, "", 1, 1.1f},
      {"Boots", tool(SlotPrizeType::Boots), Measure::Walking, far, 1, 1.25f},
      {"Axe", tool(SlotPrizeType::Axe), Measure::WorkRate, "on thing=tree01 0,0\n", 1, 1.25f},
      {"Shovel", tool(SlotPrizeType::Shovel), Measure::WorkRate, "on thing=obst_sand01 0,0\n", 1, 1.25f},
      {"Pickaxe", tool(SlotPrizeType::Pickaxe), Measure::WorkRate, "on thing=obst_stone01 0,0\n", 1, 1.25f},
      {"Sword", tool(SlotPrizeType::Sword), Measure::WorkRate, "on thing=enemy_slug01 0,0\n", 1, 1.25f},
      {"Hammer", tool(SlotPrizeType::Hammer), Measure::WorkRate,
       "upgrades sawmill 1\nby thing=sawmill00 -400,170 drop -220,120\n", 1, 1.25f},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string id = row.measure == Measure::Walking ? "far" : "thing";
    BootLevel(row.camp, row.things);
    const float plain = Take(row.measure, id);
    row.grant();
    BootLevel(row.camp, row.things);
    const float boosted = Take(row.measure, id);
    if (row.exact) {
      EXPECT_EQ(plain, row.plain);
      EXPECT_EQ(boosted, row.boosted);
    } else {
      EXPECT_NEAR(boosted / plain, row.boosted, 0.015f) << plain << " " << boosted;
    }
    UserData::I().SetGameBonuses({});
    GameBonusesManager::I().Clear();
    for (const SlotPrizeType kind : {SlotPrizeType::Boots, SlotPrizeType::Axe, SlotPrizeType::Shovel,
                                     SlotPrizeType::Sword, SlotPrizeType::Hammer, SlotPrizeType::Pickaxe})
      UserData::I().SetSlotPrizeValue(kind, 0);
  }
}

}  // namespace
