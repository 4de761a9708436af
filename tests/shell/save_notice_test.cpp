#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "platform/io/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "playtest/player.h"
#include "shell/transition_manager.h"

namespace {

namespace fs = std::filesystem;

// The real menu on a fresh save folder, whose saves then fail in the ways a desktop makes them fail.
class SaveNoticeTest : public testing::Test {
 protected:
  SaveNoticeTest() {
    player.GoToScene(TransitionManager::ID_SCENE_MENU);
    player.Pass(1.5f);
  }
  void TearDown() override { EXPECT_EQ(player.log.errors, std::vector<std::string>()); }

  const fs::path& Saves() const { return player.options.saveFolder; }
  // The profiles' folder turns into a file, as when a path points at a file.
  void BlockProfiles(bool blocked) {
    if (blocked) {
      fs::rename(Saves() / "Profiles", Saves() / "kept");
      std::ofstream(Saves() / "Profiles") << "in the way";
    } else {
      fs::remove(Saves() / "Profiles");
      fs::rename(Saves() / "kept", Saves() / "Profiles");
    }
  }
  // Lets no file grow beyond a few bytes, as a disk does that runs full.
  static void FillDisk(bool full) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full ? 10 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  static void Earn(int gems) { UserData::I().SetSlotPrizeValue(SlotPrizeType::Gem, gems); }
  static int Gems() { return UserData::I().GetSlotPrizeValue(SlotPrizeType::Gem); }
  bool Shows(const std::string& part) {
    return player.PassUntil(
        [&] {
          const auto banners = Player::FindAll("SaveNotice/Banner");
          return !banners.empty() &&
                 Player::FindAll("SaveNotice/Banner/Message").at(0)->Require<Text>().text.find(part) !=
                     std::string::npos;
        },
        1);
  }
  bool Hidden() {
    return player.PassUntil([] { return Player::FindAll("SaveNotice/Banner").empty(); }, 1);
  }

  Player player{{.dataFolders = {HEARTHROAD_DATA_DIR}, .language = "en"}};
};

TEST_F(SaveNoticeTest, AFailedSaveIsToldOnceAndTheNextSaveThatWorksKeepsAll) {
  ASSERT_EQ(PlayerProfileManager::I().CurrentProfileName(), "Player");
  EXPECT_TRUE(Hidden());
  BlockProfiles(true);
  Earn(7);
  EXPECT_TRUE(player.log.TakeError("Profiles"));
  EXPECT_TRUE(Shows("Your progress is not being saved"));
  EXPECT_TRUE(Shows("Folder: " + Saves().string()));
  // Play goes on, and the game does not say it again at every save.
  EXPECT_EQ(Scenes::I().CurrentName(), "Menu");
  player.Tap("SaveNotice/Banner");
  EXPECT_TRUE(Hidden());
  Earn(8);
  EXPECT_TRUE(player.log.TakeError("Profiles"));
  player.Pass(1);
  EXPECT_TRUE(Hidden());

  // Any save that works takes the rest along, and the next failure is told again.
  BlockProfiles(false);
  Preferences::I().SetInt("anything", 1);
  player.KillAndRestart();
  EXPECT_EQ(Gems(), 8);
  player.GoToScene(TransitionManager::ID_SCENE_MAP);
  player.Pass(1);
  FillDisk(true);
  Earn(9);
  FillDisk(false);
  EXPECT_TRUE(player.log.TakeError("Player.profile"));
  EXPECT_TRUE(Shows("the disk is full"));
  EXPECT_EQ(Scenes::I().CurrentName(), "Map");
  Earn(10);
  EXPECT_TRUE(Hidden());
}

}  // namespace
