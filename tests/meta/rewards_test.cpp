#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "foundation/windows/window_manager.h"
#include "hud/boosters/game_bonus_element.h"
#include "hud/boosters/game_bonuses_ui_manager.h"
#include "level/game_manager.h"
#include "meta/chest/game_bonuses_inventory_service.h"
#include "meta/map/map_manager.h"
#include "meta/slots/slot_prize_progress_item.h"
#include "meta/slots/slots_manager.h"
#include "platform/gfx/display.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/stage.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/level_player.h"
#include "playtest/player.h"
#include "progress/game_bonuses_manager.h"
#include "progress/game_bonuses_progress_manager.h"
#include "progress/slot_income_manager.h"
#include "shell/transition_manager.h"

namespace {

using Phase = SlotsManager::SpinIteration;
using Kind = InputEvent::Kind;
constexpr int kMenu = TransitionManager::ID_SCENE_MENU, kMap = TransitionManager::ID_SCENE_MAP,
              kSlots = TransitionManager::ID_SCENE_SLOTS;
constexpr std::array kCounters = {SlotPrizeType::Boots, SlotPrizeType::Axe,    SlotPrizeType::Shovel,
                                  SlotPrizeType::Sword, SlotPrizeType::Hammer, SlotPrizeType::Pickaxe,
                                  SlotPrizeType::Gem};

// A new player from the menu, with ten gems, at the chest and the slot machine, played by real taps.
class Rewards : public testing::Test {
 protected:
  Rewards() {
    Visit(kMenu);
    UserData::I().SetGameModePanelShown(true);
  }
  ~Rewards() override { EXPECT_EQ(player.log.errors, std::vector<std::string>()); }

  void Visit(int scene) {
    player.GoToScene(scene);
    player.Pass(3);
  }
  [[nodiscard]] bool Reaches(int scene) {
    return player.PassUntil([scene] { return Scenes::I().CurrentIndex() == scene; }) &&
           (player.Pass(2), true);
  }
  // Taps so fast that nothing is at rest: a press and a release in the next frame.
  void QuickTaps(Vec2 point, int count) {
    for (int tap = 0; tap < count; ++tap) {
      player.Post({Kind::PointerDown, point});
      player.Post({Kind::PointerUp, point});
    }
  }

  static int Gems() { return UserData::I().GetSlotPrizeValue(SlotPrizeType::Gem); }
  // Every gem and tool point: a spin takes one, and a win gives three.
  static int Wealth() {
    int all = 0;
    for (const SlotPrizeType counter : kCounters) all += UserData::I().GetSlotPrizeValue(counter);
    return all;
  }
  static bool Idle() { return SlotsManager::I().IsIdle(); }
  static bool PrizeFlies() { return SlotsManager::I().Iteration() == Phase::Ready && !Idle(); }
  static bool AllAlike() {
    const auto& symbols = SlotsManager::I().EndItems();
    return std::ranges::all_of(symbols, [&](const SlotPrize* s) { return s->Type() == symbols[0]->Type(); });
  }
  // Spins by a tap, and tells whether it won once the prize is in.
  bool Spin() {
    player.Tap("Spin");
    EXPECT_FALSE(Idle());
    EXPECT_TRUE(player.PassUntil(Idle));
    return AllAlike();
  }

  static int Held() {
    int held = 0;
    for (const GameBonusInventorySlot& slot : UserData::I().GetGameBonusesInvertorySlots())
      held += slot.Amount;
    return held;
  }
  static std::size_t PrizesLeft() { return GameBonusesManager::I().PrizeRandomBlock().Items.size(); }
  // A map whose chest is full.
  void FullChest() {
    UserData::I().SetEarnedStars(GameBonusesProgressManager::kChestStars);
    GameBonusesProgressManager::I().Load();
    Visit(kMap);
  }
  static bool Shown(const std::string& path) { return !Player::FindAll(path).empty(); }

  Player player{{.dataFolders = {HEARTHROAD_DATA_DIR}, .language = "en"}};
};

TEST_F(Rewards, TheFirstSpinWinsAndThenFourOfEveryTenInAVisit) {
  Visit(kSlots);
  EXPECT_TRUE(Shown("PanelSlotsHint"));
  EXPECT_EQ(Gems(), 10);
  EXPECT_TRUE(Spin());
  EXPECT_FALSE(UserData::I().FirstSlotsSpin());
  EXPECT_FALSE(Shown("PanelSlotsHint"));
  EXPECT_EQ(Wealth(), 10 - 1 + SlotsManager::kPrizeAmount);

  UserData::I().SetSlotPrizeValue(SlotPrizeType::Gem, 20);
  for (int visit = 0; visit < 2; ++visit) {
    Visit(kSlots);
    const int before = Wealth();
    int wins = 0;
    for (int spin = 0; spin < 10; ++spin) wins += Spin();
    EXPECT_EQ(wins, 4) << "visit " << visit;
    EXPECT_EQ(Wealth(), before - 10 + 4 * SlotsManager::kPrizeAmount);
  }
  UserData::I().SetSlotPrizeValue(SlotPrizeType::Gem, 0);
  player.Tap("Spin");
  EXPECT_TRUE(Idle());
}

// Points for more than the next star at once: the bonus is told at once, the bar grows to what is left over,
// then fills, and one star flies.
TEST_F(Rewards, TheForgeHintsButtonStandsOnItsScroll) {
  Visit(kSlots);
  player.Reach("PanelSlotsHint/Ok");
  const Rect scroll = Player::FindAll("PanelSlotsHint").at(0)->WorldRect();
  const Rect ok = Player::FindAll("PanelSlotsHint/Ok").at(0)->WorldRect();
  // The sheet lies 32 units inside the scroll's upper and lower edges, and between rollers 64 units wide.
  const Rect sheet{scroll.min + Vec2(64, 32), scroll.max - Vec2(64, 32)};
  EXPECT_TRUE(sheet.Contains(ok.min) && sheet.Contains(ok.max));
}

TEST_F(Rewards, AToolTrackTellsItsBonusAtOnceAndGrowsBeforeItsStarFlies) {
  Visit(kSlots);
  const SceneObject& track = *Player::FindAll("Axe").at(0);
  const auto named = [&](const char* name) -> const SceneObject& {
    for (const Text* text : track.GetAllBelow<Text>())
      if (text->Object().Name() == name) return text->Object();
    for (const Image* image : track.GetAllBelow<Image>())
      if (image->Object().Name() == name) return image->Object();
    throw PlaytestFailure(std::string("the track has no ") + name);
  };
  const auto value = [&] { return named("Value").Require<Text>().text; };
  const auto fill = [&] { return named("Fill").Require<Image>().fill; };
  SlotsManager::I().GetProgressItem(SlotPrizeType::Axe)->UpdateView(12, true);
  EXPECT_THAT(named("Description").Require<Text>().text, testing::EndsWith("+5%"));
  EXPECT_EQ(value(), "3/12");
  EXPECT_FLOAT_EQ(fill(), 0.25f);
  player.Pass(0.9f);
  EXPECT_FLOAT_EQ(fill(), 0.25f);
  EXPECT_TRUE(player.PassUntil([&] { return fill() == 1; }, 0.2f));
  EXPECT_FALSE(named("Star1").Children().at(0)->IsActiveSelf());
  EXPECT_TRUE(player.PassUntil([] { return Shown("Axe/TempStar"); }, 1));
  EXPECT_TRUE(player.PassUntil([] { return !Shown("Axe/TempStar"); }, 3));
  player.Pass(0.2f);
  EXPECT_TRUE(named("Star1").Children().at(0)->IsActiveSelf());
  EXPECT_FALSE(named("Star2").Children().at(0)->IsActiveSelf());
  EXPECT_EQ(value(), "3/12");
  EXPECT_FLOAT_EQ(fill(), 0.25f);
}

TEST_F(Rewards, LeavingMidSpinGivesTheGemBackAndAFlyingPrizeIsWonOnce) {
  UserData::I().SetSlotsHintPanelShown(true);
  UserData::I().SetFirstSlotsSpin(false);
  for (const Phase phase : {Phase::Acceleration, Phase::Work, Phase::Brake, Phase::Finish}) {
    Visit(kSlots);
    const Vec2 close = player.Reach("Close");
    const int gems = Gems();
    player.Tap("Spin");
    ASSERT_TRUE(player.PassUntil([phase] { return SlotsManager::I().Iteration() == phase; }));
    player.TapAt(close);
    ASSERT_TRUE(Reaches(kMap));
    EXPECT_EQ(Gems(), gems) << static_cast<int>(phase);
  }

  // A won prize is the player's from the moment the reels stop, whichever way the visit ends.
  Vec2 close;
  const std::vector<std::function<void()>> ends = {[&] { player.TapAt(close); }, [this] { Visit(kMenu); },
                                                   [this] {
                                                     player.KillAndRestart();
                                                     Visit(kMenu);
                                                   }};
  for (const auto& end : ends) {
    UserData::I().SetFirstSlotsSpin(true);
    Visit(kSlots);
    close = player.Reach("Close");
    const int before = Wealth();
    player.Tap("Spin");
    ASSERT_TRUE(player.PassUntil(PrizeFlies));
    end();
    player.Pass(3);
    EXPECT_EQ(Wealth(), before - 1 + SlotsManager::kPrizeAmount);
    Visit(kSlots);
    EXPECT_EQ(Wealth(), before - 1 + SlotsManager::kPrizeAmount);
  }
}

// The reels stop by themselves while the player reaches for the stop button. Wherever in the frames around
// the stop the press lands, and however long it is held, it never starts another spin; a tap once the spin
// button is back does.
TEST_F(Rewards, ATapMeantToStopTheReelsNeverSpinsAgain) {
  UserData::I().SetSlotsHintPanelShown(true);
  UserData::I().SetFirstSlotsSpin(false);
  UserData::I().SetSlotPrizeValue(SlotPrizeType::Gem, 1000);
  Visit(kSlots);
  const Vec2 button = player.Reach("Spin");
  int frame = 0, stopFrame = 0, spins = 0;
  Phase last = Phase::Ready;
  player.afterFrame = [&] {
    ++frame;
    const Phase now = SlotsManager::I().Iteration();
    if (last == Phase::Ready && now != Phase::Ready) ++spins;
    if (last != Phase::Ready && now == Phase::Ready && stopFrame == 0) stopFrame = frame;
    last = now;
  };
  // Presses on the spot `offset` frames after the reels stop, for `held` frames, and tells how many spins
  // began from the first tap until all is still again.
  const auto spinAndPress = [&](int reelFrames, int offset, int held) {
    spins = stopFrame = 0;
    player.TapAt(button);
    const int spun = frame;
    player.Frames(reelFrames + offset);
    player.Post({Kind::PointerDown, button});
    player.Frames(held);
    player.Post({Kind::PointerUp, button});
    EXPECT_TRUE(player.PassUntil(Idle));
    EXPECT_EQ(stopFrame - spun, reelFrames) << "a spin of its own length";
    return spins;
  };
  player.TapAt(button);
  const int spun = frame;
  ASSERT_TRUE(player.PassUntil(Idle));
  ASSERT_GT(stopFrame, 0);
  const int reelFrames = stopFrame - spun;

  int losses = 0;
  for (int offset = -20; offset <= 25; ++offset) {
    for (const int held : {0, 3, 9}) {
      const int before = Wealth();
      EXPECT_EQ(spinAndPress(reelFrames, offset, held), 1) << offset << " " << held;
      losses += Wealth() == before - 1;
    }
  }
  EXPECT_GT(losses, 40);
  int again = 0;
  for (int tries = 0; tries < 10 && again < 2; ++tries) again = spinAndPress(reelFrames, 40, 0);
  EXPECT_EQ(again, 2);
  player.afterFrame = nullptr;
}

// The first spin's outcome is chosen as the braking ends, and the reels run on a while before they stop.
TEST_F(Rewards, AVisitEndedBeforeTheFirstPrizeKeepsItsSureWin) {
  UserData::I().SetSlotsHintPanelShown(true);
  Vec2 close;
  const std::vector<std::function<void()>> ends = {[&] { player.TapAt(close); }, [this] { Visit(kMenu); },
                                                   [this] { player.Restart(); },
                                                   [this] { player.KillAndRestart(); }};
  for (int way = 0; way < std::ssize(ends); ++way) {
    Visit(kSlots);
    close = player.Reach("Close");
    const int before = Wealth();
    player.Tap("Spin");
    ASSERT_TRUE(player.PassUntil([] { return !SlotsManager::I().EndItems().empty(); }));
    ASSERT_EQ(SlotsManager::I().Iteration(), Phase::Finish);
    ends[way]();
    player.Pass(3);
    Visit(kMenu);
    // A kill spends the gem, but never the sure win without its prize.
    const bool killed = way == std::ssize(ends) - 1;
    EXPECT_EQ(Wealth(), before - (killed ? 1 : 0)) << way;
    EXPECT_TRUE(UserData::I().FirstSlotsSpin()) << way;
  }
  Visit(kSlots);
  EXPECT_TRUE(Spin());
  EXPECT_FALSE(UserData::I().FirstSlotsSpin());
}

TEST_F(Rewards, IncomeArrivesInEveryScene) {
  const auto untilIncome = [] {
    const SlotIncomeManager& income = SlotIncomeManager::I();
    return income.IncomeDuration() - income.TimeDown() + 0.1f;
  };
  for (const int scene : {kMenu, kMap, kSlots, TransitionManager::ID_SCENE_GAME}) {
    if (scene == TransitionManager::ID_SCENE_GAME) {
      const LevelPlayer level(player, 1);
    } else {
      Visit(scene);
    }
    const int gems = Gems();
    player.Pass(untilIncome());
    EXPECT_EQ(Gems(), gems + SlotIncomeManager::kIncome) << scene;
    if (scene != kSlots) continue;
    EXPECT_TRUE(player.PassUntil([] { return Shown("TempGem"); }));
    EXPECT_TRUE(player.PassUntil([] { return !Shown("TempGem"); }));
    EXPECT_EQ(Player::FindAll("GemCount").at(0)->Require<Text>().text, std::to_string(Gems()));
  }
}

TEST_F(Rewards, AWonBoosterReachesTheBagOnceHoweverTheMapEnds) {
  const std::vector<std::function<void()>> ends = {
      [] {}, [this] { Visit(kMenu); }, [this] { player.Restart(); }, [this] { player.KillAndRestart(); }};
  // Before the pick: as the chests fly in and on "Pick a chest!". From the pick: the lid, the look at the
  // other chests, the rise and the show of the prize.
  for (const float moment : {-0.3f, -2.0f, 0.05f, 1.0f, 2.3f, 4.0f}) {
    for (int way = 0; way < std::ssize(ends); ++way) {
      // Far from the most a slot holds.
      UserData::I().SetGameBonusesInvertorySlots({});
      FullChest();
      player.Tap("StarChest/FullChest");
      if (moment < 0) {
        player.Pass(-moment);
        EXPECT_EQ(Shown("GameBonusPanel/Ribbon"), moment < -1);
      } else {
        player.Tap("Chest2");
        player.Pass(moment);
      }
      ends[way]();
      player.Pass(12);
      if (way > 0) Visit(kMenu);
      EXPECT_EQ(Held(), 1) << moment << " " << way;
      EXPECT_EQ(UserData::I().GetEarnedStars(), 0) << moment << " " << way;
    }
  }
}

TEST_F(Rewards, FastTapsNeverPayTwiceChargeTwiceOrHang) {
  // The chest, its three chests and the prize on show.
  FullChest();
  const std::size_t prizes = PrizesLeft();
  QuickTaps(player.Reach("StarChest/FullChest"), 4);
  std::vector<Vec2> chests;
  for (const char* chest : {"Chest1", "Chest2", "Chest3"}) chests.push_back(player.Reach(chest));
  for (int round = 0; round < 3; ++round)
    for (const Vec2 chest : chests) QuickTaps(chest, 2);
  ASSERT_TRUE(player.PassUntil([] { return Shown("PrizeCard"); }));
  QuickTaps({0, 0}, 6);
  player.Pass(0.1f);
  QuickTaps({0, 0}, 6);
  EXPECT_TRUE(player.PassUntil([] { return !Shown("GameBonusPanel"); }, 2));
  EXPECT_EQ(PrizesLeft(), prizes - 1);
  EXPECT_EQ(Held(), 1);

  // The bag's button and its question.
  const GameBonus::GameBonusTypes kind = UserData::I().GetGameBonusesInvertorySlots().at(0).Type;
  UserData::I().SetGameBonusesInvertorySlots({{.Amount = 3, .Type = kind}});
  Visit(kMap);
  player.Tap("Inventory/Bag");
  QuickTaps(player.Reach("Held/Use"), 3);
  QuickTaps(player.Reach("PanelYesNo/Yes"), 3);
  player.Pass(2);
  EXPECT_EQ(Held(), 2);
  EXPECT_EQ(GameBonusesManager::I().FindActive(kind)->Duration, GameBonus::BASE_DURATION);

  // Spin, and skip at once on the same spot, where the one button gives way to the other.
  UserData::I().SetSlotsHintPanelShown(true);
  Visit(kSlots);
  const int gems = Gems();
  const Vec2 spin = player.Reach("Spin");
  QuickTaps(spin, 8);
  EXPECT_EQ(Gems(), gems - 1);
  EXPECT_TRUE(player.PassUntil(Idle, 8));
  EXPECT_EQ(Wealth(), gems - 1 + SlotsManager::kPrizeAmount);

  // Close, again and again, in the middle of a spin.
  const int before = Gems();
  QuickTaps(spin, 1);
  QuickTaps(player.Reach("Close"), 4);
  ASSERT_TRUE(Reaches(kMap));
  EXPECT_EQ(Gems(), before);
}

// Taken from the bag and started in one save: killed just after the bag was written, the booster is in one
// of the two.
TEST_F(Rewards, ABoosterUsedIsStillInTheBagOrRunningAfterAKill) {
  using enum GameBonus::GameBonusTypes;
  UserData::I().SetGameBonusesInvertorySlots({{.Amount = 1, .Type = Market}});
  Visit(kMap);
  const Owner listener;
  MapManager::I().gameBonusesInventoryService->BonusAmountChanged.Subscribe(
      &listener, [this](const GameBonusInventorySlot&) { player.HoldKillMoment(); });
  player.Tap("Inventory/Bag");
  player.Tap("Held/Use");
  player.Tap("PanelYesNo/Yes");
  player.Pass(1);
  ASSERT_TRUE(GameBonusesManager::I().FindActive(Market));
  player.KillAndRestart();
  Visit(kMenu);
  EXPECT_NE(Held() == 1, GameBonusesManager::I().FindActive(Market) != nullptr);
}

TEST_F(Rewards, TheOtherChestsShowWhatElseCouldHaveBeenInThem) {
  using Types = GameBonus::GameBonusTypes;
  // Only the one kind that never shows as a fake is left to draw.
  RandomBlock<Types> prizes({Types::CharacterMoveSpeed, Types::CharacterWorkSpeed});
  prizes.Items = {Types::LevelBonusDuration};
  const auto fake = [](int chest) -> std::optional<std::string> {
    const auto found = Player::FindAll(fmt::format("Chest{}/FakePrize", chest + 1));
    if (found.empty()) return std::nullopt;
    return found[0]->Require<Image>().sprite.Name();
  };
  const auto dusty = [](int chest) { return Shown(fmt::format("Chest{}/Dust", chest + 1)); };
  for (const bool won : {true, false}) {
    for (int picked = 0; picked < 3; ++picked) {
      SCOPED_TRACE(fmt::format("{} {}", won ? "won" : "empty", picked));
      UserData::I().SetPrizeRandomBlock(prizes);
      RandomBlock<bool> chests({true, false});
      chests.Items = {won};
      UserData::I().SetChestRandomBlock(chests);
      GameBonusesManager::I().Clear();
      FullChest();
      player.Tap("StarChest/FullChest");
      player.Tap(fmt::format("Chest{}", picked + 1));
      player.Pass(1);
      std::set<std::string> kinds = {won ? "boosters/LevelBonusDuration" : ""};
      for (int chest = 0, other = 0; chest < 3; ++chest) {
        if (chest == picked) {
          EXPECT_EQ(dusty(chest), !won);
          EXPECT_FALSE(fake(chest));
          continue;
        }
        const bool showsFake = !won || other++ == 0;
        EXPECT_EQ(dusty(chest), !showsFake) << chest;
        ASSERT_EQ(fake(chest).has_value(), showsFake) << chest;
        if (!showsFake) continue;
        EXPECT_NE(*fake(chest), "boosters/LevelBonusDuration");
        EXPECT_TRUE(kinds.insert(*fake(chest)).second) << *fake(chest);
      }
      EXPECT_EQ(kinds.size(), won ? 2u : 3u);
      player.Pass(12);
    }
  }
}

TEST_F(Rewards, BoosterIconsCountDownInColourAndGiveWayWhenTheyRunOut) {
  using enum GameBonus::GameBonusTypes;
  Visit(kMap);
  UserData::I().SetGameBonuses({GameBonus(Market, 361), GameBonus(EnemyCost, 2), GameBonus(BuildsCost, 180)});
  GameBonusesManager::I().Clear();
  GameBonusesUIManager::I().UpdateBonuses();
  const auto shown = [] {
    std::vector<std::string> icons;
    for (const SceneObject* icon : Player::FindAll("Boosters/Icons/Booster")) {
      const Text& time = *Player::FindAll(icon->Name() + "/Time").at(icons.size())->GetBelow<Text>();
      const char* shade = time.color.g > time.color.r ? "green" : time.color.g < 0.5f ? "red" : "orange";
      icons.push_back(fmt::format("{} {}", time.text, shade));
    }
    return icons;
  };
  const auto tick = [&] {
    const std::string before = shown().at(0);
    ASSERT_TRUE(player.PassUntil([&] { return shown().at(0) != before; }, 1.1f));
  };
  EXPECT_THAT(shown(), testing::ElementsAre("06:01 green", "00:02 red", "03:00 orange"));
  tick();
  EXPECT_THAT(shown(), testing::ElementsAre("06:00 green", "00:01 red", "02:59 red"));
  tick();
  player.Frames();
  EXPECT_TRUE(Shown("Expired"));
  player.Pass(0.4f);
  EXPECT_THAT(shown(), testing::ElementsAre("05:59 orange", "02:58 red"));
  for (int extension = 0; extension < 4; ++extension) GameBonusesManager::I().StartBonus(Market);
  GameBonusesUIManager::I().UpdateBonuses();
  EXPECT_THAT(shown(), testing::ElementsAre("30:00 green", "02:58 red"));
}

TEST_F(Rewards, TheBagKeepsItsOrderAndCapsEachKind) {
  using enum GameBonus::GameBonusTypes;
  GameBonusesInventoryService bag(3);
  for (const auto kind : {Market, EnemyCost, BuildsCost}) bag.AddAmount(1, kind);
  bag.SubstractAmount(1, EnemyCost);
  bag.SubstractAmount(1, TwoWorkers);
  bag.AddAmount(5, LevelBonusCooldown);
  bag.AddAmount(2, Market);
  const std::vector<GameBonusInventorySlot> expected = {{.Amount = 3, .Type = Market},
                                                        {.Amount = 3, .Type = LevelBonusCooldown},
                                                        {.Amount = 1, .Type = BuildsCost}};
  EXPECT_EQ(bag.Slots(), expected);
  EXPECT_EQ(UserData::I().GetGameBonusesInvertorySlots(), expected);
  EXPECT_EQ(GameBonusesInventoryService(3).Slots(), expected);
}

// The bag opens as tall as its rows, up to the height its list scrolls in; empty, it has room for its notice.
TEST_F(Rewards, TheBagOpensAsTallAsItHolds) {
  const auto opened = [this](int kinds) {
    GameBonusesInventoryService bag(3);
    for (int kind = 0; kind < kinds; ++kind) bag.AddAmount(1, static_cast<GameBonus::GameBonusTypes>(kind));
    Visit(kMap);
    player.Tap("Inventory/Bag");
    player.Pass(1);
    const SceneObject& body = *Player::FindAll("Inventory/Body").at(0);
    const float height = body.Size().y;
    // A few rows stand whole inside, over the bottom edge by no more than a margin; more scroll.
    if (kinds > 0 && kinds < 4) {
      float lowest = body.WorldRect().max.y;
      for (const SceneObject* row : Player::FindAll("Held")) {
        EXPECT_GE(row->WorldRect().min.y, body.WorldRect().min.y) << kinds;
        lowest = std::min(lowest, row->WorldRect().min.y);
      }
      EXPECT_LT(lowest - body.WorldRect().min.y, 60) << kinds;
    }
    player.Tap("Inventory/Bag");
    player.Pass(1);
    UserData::I().SetGameBonusesInvertorySlots({});
    return height;
  };
  const float empty = opened(0), one = opened(1), two = opened(2), all = opened(GameBonus::kTypeCount);
  EXPECT_LT(one, two);
  EXPECT_LT(two, empty);
  EXPECT_EQ(all, empty);
}

// Its last booster used while it is open, the bag grows to show its whole notice, as an empty bag opens.
TEST_F(Rewards, ABagEmptiedWhileOpenShowsItsWholeNotice) {
  UserData::I().SetGameBonusesInvertorySlots({{.Amount = 1, .Type = GameBonus::GameBonusTypes::Market}});
  Visit(kMap);
  player.Tap("Inventory/Bag");
  player.Tap("Held/Use");
  player.Tap("PanelYesNo/Yes");
  player.Pass(1);
  const Rect body = Player::FindAll("Inventory/Body").at(0)->WorldRect();
  const SceneObject& notice = *Player::FindAll("Inventory/Body/Inside/Empty").at(0);
  std::vector<const SceneObject*> parts;
  for (const Image* image : notice.GetAllBelow<Image>()) parts.push_back(&image->Object());
  for (const Text* text : notice.GetAllBelow<Text>()) parts.push_back(&text->Object());
  ASSERT_EQ(parts.size(), 2u);
  for (const SceneObject* part : parts) {
    const Rect area = part->WorldRect();
    EXPECT_TRUE(body.Contains(area.min) && body.Contains(area.max)) << part->Name();
  }
  player.Tap("Inventory/Bag");
  player.Pass(1);
  player.Tap("Inventory/Bag");
  player.Pass(1);
  EXPECT_EQ(Player::FindAll("Inventory/Body").at(0)->WorldRect(), body);
}

TEST_F(Rewards, TheTakePrizeHintShowsOnceAndOnlyWithTutorials) {
  bool first = true;
  for (const bool tutorials : {false, true, true}) {
    PlayerProfileManager::I().Settings().SetValue("TutorialsEnabled", tutorials);
    FullChest();
    EXPECT_EQ(Shown("PanelTakePrizeHint"), tutorials && first);
    EXPECT_EQ(UserData::I().TakePrizeHintShowed(), tutorials);
    first = first && !tutorials;
  }
}

// The map's hints stand clear of every pin and comics book in view and of the map's own buttons, in the
// narrowest and the widest window.
TEST_F(Rewards, TheMapsHintsLeaveThePinsInSight) {
  UserData::I().SetComicsStatus(1, true);
  for (const char* size : {"1024x768", "1920x1080", "2560x1080"}) {
    player.Resize(size);
    Visit(kMap);
    const Rect view = Service<Display>().View();
    for (const char* hint : {"PanelTakePrizeHint", "PanelOpenEquipment"}) {
      ZMT_WindowManager::I().OpenModal(hint);
      player.Pass(1);
      const SceneObject& panel = *Player::FindAll(hint).at(0);
      const Rect covered = Stage::ToScreen(panel) * panel.LocalRect();
      EXPECT_TRUE(view.Contains(covered.min) && view.Contains(covered.max)) << size << " " << hint;
      std::vector<const SceneObject*> marks;
      for (const SceneObject* disc : Player::FindAll("Disc")) marks.push_back(disc);
      for (const SceneObject* book : Player::FindAll("Book")) marks.push_back(book->Parent());
      for (const char* button : {"Slots", "Bag", "StarChest"}) marks.push_back(Player::FindAll(button).at(0));
      for (const SceneObject* mark : marks) {
        const Rect area = Stage::ToScreen(*mark) * mark->LocalRect();
        const std::string& name = mark->Name() == "Disc" ? mark->Parent()->Name() : mark->Name();
        if (view.Overlaps(area)) EXPECT_FALSE(covered.Overlaps(area)) << size << " " << hint << " " << name;
      }
      ZMT_WindowManager::I().Close(hint);
      player.Pass(1);
    }
  }
}

TEST_F(Rewards, StarsOfALevelOnTheOtherMapLightTheirSlotsWithoutAFlight) {
  GameBonusesProgressManager::I().AddStars(3, 55);
  player.GoToScene(kMap);
  EXPECT_FALSE(player.PassUntil([] { return Shown("FlyingStar"); }, 3));
  EXPECT_EQ(Player::FindAll("StarChest/Shelf/Slot3").at(0)->Require<Image>().sprite.Name(),
            "boosters/star_lit");
  EXPECT_EQ(Player::FindAll("StarChest/Shelf/Slot4").at(0)->Require<Image>().sprite.Name(),
            "boosters/star_unlit");
  GameBonusesProgressManager::I().AddStars(2, 4);
  Visit(kMap);
  EXPECT_TRUE(player.PassUntil([] { return Shown("StarChest/FullChest"); }));
}

}  // namespace
