/*
 * Plays through the menu and the trophy screen as a scripted player would, from the first start to
 * the awards shown after a won level. The fixture enters the menu without waiting, so a test can
 * look at its first moments or call WaitForPlayer to let the first profile appear. Some tests
 * check saved data across restarts and scene changes, others measure the places of signs, notes
 * and windows frame by frame at several window sizes. Files put into the temporary folder come
 * before the real data, and errors left in the log fail the test.
 */
#include <fstream>
#include <map>

#include "data/saves/player_profile_manager.h"
#include "data/text/localization_manager.h"
#include "data/user_data.h"
#include "meta/menu/menu_manager.h"
#include "meta/trophies/award_screen_manager.h"
#include "platform/anim/particles.h"
#include "platform/gfx/display.h"
#include "platform/io/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/level_player.h"
#include "progress/award_handler.h"
#include "progress/award_targets.h"
#include "shell/transition_manager.h"

namespace {

class MenuTest : public testing::Test {
 protected:
  MenuTest() { player.GoToScene(TransitionManager::ID_SCENE_MENU); }
  void TearDown() override { EXPECT_EQ(player.log.errors, std::vector<std::string>()); }

  // Long enough for the menu to make the first profile, which has to exist before a test saves
  // progress for it.
  void WaitForPlayer() { player.Pass(1.5f); }
  bool Reaches(int scene) {
    return player.PassUntil([scene] { return Scenes::I().CurrentIndex() == scene; });
  }
  void Open(const std::string& extra) {
    player.Tap("Extras");
    player.Tap("PanelExtras/" + extra);
  }
  // Gives the component of the first object at the path and throws if there is none, so a missing
  // object fails the test.
  template <class T>
  static T& Shown(const std::string& path) {
    return Player::FindAll(path).at(0)->Require<T>();
  }
  static int Gems() { return UserData::I().GetSlotPrizeValue(SlotPrizeType::Gem); }

  // Declared before player, which takes its path while being built and is destroyed before the
  // folder.
  TemporaryFolder overlay;
  Player player{{.dataFolders = {overlay.path, HEARTHROAD_DATA_DIR}, .language = "en"}};
};

TEST_F(MenuTest, EveryNewPlayerGetsTenGemsOnce) {
  EXPECT_TRUE(Player::FindAll("Welcome").empty());
  // Called directly, with no sign tapped, while the menu has only just opened. It must neither
  // leave the menu nor upset the making of the first player.
  MenuManager::I().Play();
  player.Pass(3);
  EXPECT_EQ(Scenes::I().CurrentName(), "Menu");
  player.KillAndRestart();
  EXPECT_EQ(PlayerProfileManager::I().CurrentProfileName(), "Player");
  EXPECT_EQ(Gems(), 10);

  // A returning player with fewer gems is not filled up to ten again when the menu opens; a new
  // name gets its own ten.
  UserData::I().SetSlotPrizeValue(SlotPrizeType::Gem, 3);
  player.GoToScene(TransitionManager::ID_SCENE_MENU);
  WaitForPlayer();
  EXPECT_EQ(Gems(), 3);
  MenuManager::I().OnEnterNameSuccessAndPlay("Ada");
  EXPECT_EQ(Gems(), 10);
  EXPECT_TRUE(Reaches(TransitionManager::ID_SCENE_COMICS1));
}

TEST_F(MenuTest, TheVeryFirstStartGreetsTheFirstPlayer) {
  EXPECT_TRUE(Player::FindAll("Welcome").empty());
  WaitForPlayer();
  EXPECT_EQ(Shown<Text>("Welcome").text, "Welcome, Player!");
}

TEST_F(MenuTest, TheBonusCampaignOpensWithLevel50AndLeadsBack) {
  WaitForPlayer();
  UserData::I().SetGameModePanelShown(true);
  // One level short of fifty, so the sign answers with a notice to be closed instead of the bonus
  // map.
  for (int level = 1; level < 50; ++level) UserData::I().SaveLevelDump(level, 60, true, 1, 100);
  Open("BonusCampaign");
  player.Tap("PanelCommonOk/Ok");
  UserData::I().SaveLevelDump(50, 60, true, 1, 100);
  // Stands for an earlier visit from the map. Opening the campaign from the menu has to replace
  // it, or Back would lead to the map.
  TransitionManager::I().SceneToMapExtraID = TransitionManager::ID_SCENE_MAP;
  Open("BonusCampaign");
  ASSERT_TRUE(Reaches(TransitionManager::ID_SCENE_MAP_EXTRA));
  player.Tap("Back");
  EXPECT_TRUE(Reaches(TransitionManager::ID_SCENE_MENU));
}

TEST_F(MenuTest, TheGalleryFollowsTheLanguageAndSurvivesABadPicture) {
  std::filesystem::create_directories(overlay.path / "EXTRAS/Concepts");
  // Text under a picture's name: the file is found but cannot be decoded. The overlay comes first,
  // so it is taken before any picture of that name in the real data.
  std::ofstream(overlay.path / "EXTRAS/Concepts/ru_concepts_02.png") << "no picture";
  WaitForPlayer();
  player.readsLabels = false;
  LocalizationManager::I().SetCurrentLocale("ru");
  Open("Concepts");
  player.Reach("Next");
  EXPECT_THAT(Shown<RawImage>("Board/Picture").sprite.Name(), testing::HasSubstr("ru_concepts_01"));
  player.Tap("Next");
  player.Pass(1);
  EXPECT_TRUE(player.log.TakeError("ConceptsManager - "));
  // Both arrows go once the bad picture has been met, and Back must still work.
  EXPECT_TRUE(Player::FindAll("Next").empty() && Player::FindAll("Previous").empty());
  player.Tap("Back");
  EXPECT_TRUE(Reaches(TransitionManager::ID_SCENE_MENU));
}

// A person taps a sign where it comes to rest, or where it was seen a moment before the finger lands. At no
// moment of the menu's entrance may such a tap reach another sign.
TEST_F(MenuTest, ATapMeantForOneSignNeverReachesAnother) {
  constexpr int kFramesOfAim = 15;      // From seeing a sign to the finger landing on it.
  constexpr int kEntranceFrames = 120;  // Until well after the signs are at rest.
  const std::vector<std::string> signs = {"Play",     "Trophies", "CutscenesButton", "Extras", "Credits",
                                          "Settings", "Exit",     "ChangePlayer"};
  const auto centreOf = [](const std::string& name) {
    return Player::FindAll(name).at(0)->WorldRect().Center();
  };
  for (const char* size : {"1024x768", "2560x1080"}) {
    player.Resize(size);
    player.GoToScene(TransitionManager::ID_SCENE_MENU);
    std::map<std::string, Vec2> rest;
    // The resting places come from an entrance of their own, before the ones that are tapped
    // through.
    for (const std::string& sign : signs) rest[sign] = player.Reach(sign);
    for (const std::string& aimed : signs) {
      for (const bool whereItRests : {true, false}) {
        SCOPED_TRACE(fmt::format("{} at {} where it {}", aimed, size, whereItRests ? "rests" : "was seen"));
        player.GoToScene(TransitionManager::ID_SCENE_MENU);
        std::vector<std::string> reached;
        for (const std::string& sign : signs) {
          Button& button = Player::FindAll(sign).at(0)->Require<Button>();
          // The signs' own actions are replaced by a note of the name; otherwise the first hit
          // could open a window or leave the scene. Every entrance makes new buttons, so this is
          // done after each GoToScene.
          button.onClick.Clear();
          button.onClick.Subscribe(&button, [&reached, sign] { reached.push_back(sign); });
        }
        std::vector<Vec2> shown;
        player.afterFrame = [&] { shown.push_back(centreOf(aimed)); };
        // Fills shown with the first 15 places. The index below is then 0 at the least; with fewer
        // it would wrap round, being unsigned.
        player.Frames(kFramesOfAim);
        // The list grows in afterFrame alone, so the loop ends because both branches let frames
        // pass. The frames a tap takes count towards the 120 as well.
        while (shown.size() < kEntranceFrames) {
          const Vec2 aim = whereItRests ? rest[aimed] : shown[shown.size() - kFramesOfAim];
          // A sign may still be outside the window, where no finger can land.
          if (Service<Display>().View().Contains(aim)) {
            player.TapAt(aim);
          } else {
            player.Frames();
          }
        }
        // The callback holds a reference to shown, which ends with this round.
        player.afterFrame = nullptr;
        // Each alone would also hold for an empty list, so Contains makes sure that the sign was
        // hit at all.
        EXPECT_THAT(reached, testing::AllOf(testing::Contains(aimed), testing::Each(aimed)));
      }
    }
  }
}

// The boards come in clear of the copyright line and rest whole in the window, at every size.
TEST_F(MenuTest, TheSignsComeInClearOfTheCopyrightAndRestInView) {
  constexpr int kEntranceFrames = 120;
  const std::vector<std::string> signs = {"Play", "Trophies", "CutscenesButton", "Extras", "Credits"};
  for (const char* size : {"1024x768", "1920x1080", "2560x1080"}) {
    SCOPED_TRACE(size);
    player.Resize(size);
    player.GoToScene(TransitionManager::ID_SCENE_MENU);
    const Rect copyright = Player::FindAll("Copyright").at(0)->WorldRect();
    // The check comes before the frame is run, so the places the signs start from are covered too.
    for (int frame = 0; frame < kEntranceFrames; ++frame) {
      for (const std::string& sign : signs)
        EXPECT_FALSE(Player::FindAll(sign).at(0)->WorldRect().Overlaps(copyright))
            << sign << " at frame " << frame;
      player.Frames();
    }
    const Rect view = Service<Display>().View();
    // The lower and the upper corner together are enough to show that an upright rectangle lies
    // whole inside the view.
    for (const std::string& sign : signs) {
      const Rect board = Player::FindAll(sign).at(0)->WorldRect();
      EXPECT_TRUE(view.Contains(board.min) && view.Contains(board.max)) << sign;
    }
  }
}

TEST_F(MenuTest, ThePlayingTunesNotesStayOnItsTile) {
  WaitForPlayer();
  Open("Soundtracks");
  for (const char* name : {"Track2", "Track5"}) {
    player.Tap(name);
    const SceneObject& track = *Player::FindAll(name).at(0);
    const Rect tile = track.WorldRect();
    int seen = 0;
    for (int frame = 0; frame < 240; ++frame) {
      player.Frames();
      for (const Particles* notes : track.GetAllBelow<Particles>()) {
        // The sprite's shape at a width of 1: a picture of 20 by 40 gives (1, 2). A note of size
        // 10 then reaches 5 to each side and 10 up and down from its position.
        const Vec2 shape = notes->sprite.Size() / notes->sprite.Size().x;
        for (const Particles::Particle& note : notes->Living()) {
          // Notes are placed in the space of their particle object and have to be brought into the
          // world before they are compared with the tile.
          const Affine& space = notes->Object().ToWorld();
          const Vec2 half = shape * note.size / 2.0f;
          const Vec2 low = space * (note.position - half), high = space * (note.position + half);
          EXPECT_TRUE(tile.Contains(low) && tile.Contains(high)) << name << ", frame " << frame;
          ++seen;
        }
      }
    }
    // Without notes the checks above would pass having looked at nothing.
    EXPECT_GT(seen, 100) << name;
  }
}

using TrophiesTest = MenuTest;

TEST_F(TrophiesTest, TheCollectorsTrophyNeedsEveryLastTier) {
  // Names the trophies still drawn with the disabled picture. The screen is entered anew at each
  // call, so it shows the awards as they are saved by then.
  const auto missing = [this] {
    player.GoToScene(TransitionManager::ID_SCENE_TROPHIES);
    player.Frames();
    std::vector<std::string> names;
    for (AwardUI* award : AwardScreenManager::I().Object().GetAllBelow<AwardUI>()) {
      if (award->Object().Require<Image>().sprite.Name() ==
          AwardScreenManager::I().DisabledAwardSprite().Name())
        names.push_back(award->Object().Name());
    }
    return names;
  };
  WaitForPlayer();
  size_t tiers = 0;
  for (const std::string& key : AwardTargets::GetTargetKeys()) tiers += AwardTargets::GetTargets(key).size();
  // With nothing won all tiers are missing, and the one more is the collector's own trophy.
  EXPECT_EQ(missing().size(), tiers + 1);

  // The comparison counts as 1 for wood and 0 for the rest, so wood stops one short of its last
  // target. That one tier is enough to hold the collector's trophy back.
  for (const std::string& key : AwardTargets::GetTargetKeys())
    UserData::I().SaveAward({key, AwardTargets::GetTargets(key).back() - (key == "award_wood")});
  EXPECT_THAT(missing(), testing::ElementsAre("Wood3", "Collector1"));
  EXPECT_FALSE(Preferences::I().Has("all_awards_unlocked"));

  UserData::I().SaveAward({"award_wood", 1500});
  EXPECT_THAT(missing(), testing::IsEmpty());
  EXPECT_EQ(Preferences::I().GetInt("all_awards_unlocked"), 1);

  // Written straight into the profile, as SaveAward would store a proper value. An award that
  // cannot be read counts as not won and takes the collector's trophy with it, although everything
  // had been unlocked before.
  PlayerProfileManager::I().GetCurrentProfile()->SetValue("award_reader", std::string("{damaged"));
  EXPECT_THAT(missing(), testing::ElementsAre("Reader1", "Collector1"));
  EXPECT_TRUE(player.log.TakeError("award_reader"));
}

TEST_F(TrophiesTest, EveryNoteHasItsTextsAndStaysInView) {
  player.GoToScene(TransitionManager::ID_SCENE_TROPHIES);
  for (const char* size : {"1024x768", "1792x768"}) {
    player.Resize(size);
    for (AwardUI* award : AwardScreenManager::I().Object().GetAllBelow<AwardUI>()) {
      SCOPED_TRACE(award->Object().Name());
      player.Tap(award->Object().Name());
      // An underscore would give away a text key shown raw, and a brace a placeholder left
      // unfilled.
      EXPECT_THAT(Shown<Text>("PanelAward/Name").text + Shown<Text>("PanelAward/About").text,
                  testing::Not(testing::ContainsRegex("[_{]")));
      const Rect note = Shown<Image>("PanelAward/Note").Object().WorldRect();
      const Rect view = Service<Display>().View();
      EXPECT_TRUE(view.Contains(note.min) && view.Contains(note.max));
      // The note must not cover the middle of the trophy it tells about.
      EXPECT_FALSE(note.Contains(award->Object().WorldPosition()));
    }
  }
  // A tap away from the trophies closes the note.
  player.TapAt({-1500, 0});
  EXPECT_TRUE(Player::FindAll("PanelAward").empty());
}

TEST_F(TrophiesTest, TiersWonInALevelAreShownInOrderAtItsEnd) {
  LevelPlayer::Enter(player, 1, UserData::kNormalMode, false);
  // A single jump to 150 passes two tiers at once. Both have to be shown, the lower one first.
  AwardHandler::I().UpdateAward("award_trader", 150);
  LevelPlayer(player).Win({});
  for (const char* about : {"Trade 5 times", "Trade 150 times"}) {
    player.Reach("PanelGameAward/Ok");
    EXPECT_THAT(Shown<Text>("PanelGameAward/About").text, testing::HasSubstr(about));
    EXPECT_TRUE(Shown<Image>("PanelGameAward/Trophy").sprite);
    // The finish window waits until the last award has been closed.
    EXPECT_TRUE(Player::FindAll("PanelFinish").empty());
    player.Tap("PanelGameAward/Ok");
    player.Pass(0.5f);
  }
  LevelPlayer(player).ReachFinishWindow();
}

}  // namespace
