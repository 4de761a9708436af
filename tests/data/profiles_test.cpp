/*
 * Checks how player profiles and settings are loaded, saved, renamed, deleted and recovered,
 * working on a private copy of a fixture save folder. Profiles copies that folder in its
 * constructor, which GoogleTest runs before SetUp and the test body; the tests then change values
 * through UserData or plant files through Files. Restart reads the state back from disk, which
 * tells what was really saved from what was only held in memory. SaveFolderTest starts the game
 * instead, over folders holding files that it cannot use, and measures how much it reads on the
 * way to the menu.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "data/saves/player_profile_manager.h"
#include "data/saves/save_format.h"
#include "data/user_data.h"
#include "platform/io/files.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace {

using enum GameBonus::GameBonusTypes;
using testing::ElementsAre;

class Profiles : public EngineTest {
 protected:
  Profiles() {
    std::filesystem::copy(HEARTHROAD_FIXTURES "/saves", options.saveFolder,
                          std::filesystem::copy_options::recursive);
  }
  static PlayerProfileManager& Manager() { return PlayerProfileManager::I(); }
  static int Gems() { return UserData::I().GetSlotPrizeValue(SlotPrizeType::Gem); }
};

TEST_F(Profiles, TheFixtureLoadsWithEveryValueAndSurvivesARewrite) {
  // The first pass checks the fixture as it was supplied. The second checks what SaveAll wrote
  // after a Restart, so the same expectations prove that decoding and encoding lose none of these
  // values.
  for (int pass = 0; pass < 2; ++pass) {
    SettingsData settings;
    settings.SetCurrentProfileName("Player");
    settings.SetProfilesNames({"Player", "Guest"});
    EXPECT_TRUE(Manager().Settings().Values == settings.Values);
    EXPECT_TRUE(Manager().GetProfile("Guest")->Values.empty());
    UserData& user = UserData::I();
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(user.GameMode(), UserData::kHardMode);
    EXPECT_TRUE(user.GameModePanelShown() && user.ComicsIsShown(1) && !user.ComicsIsShown(2));
    EXPECT_EQ(user.GetMapCameraPos(), 412.5f);
    EXPECT_EQ(user.GetLevelDump(1), (LevelDumpData{91.5f, true, 2, 1200}));
    EXPECT_EQ(user.GetLevelDump(2), (LevelDumpData{92.5f, true, 3, 2400}));
    EXPECT_EQ(user.GetAward("award_food").Value, 120);
    std::vector bonuses = {GameBonus(Market, 600), GameBonus(CharacterWorkSpeed, 1200)};
    // The constructor is given only the type and the other number, so TimeDown has to be set by
    // hand to match the fixture.
    bonuses[0].TimeDown = 431;
    bonuses[1].TimeDown = 1100;
    EXPECT_EQ(user.GetGameBonuses(), bonuses);
    EXPECT_EQ(user.GetGameBonusesInvertorySlots(),
              (std::vector<GameBonusInventorySlot>{{2, BuildsCost}, {1, TwoWorkers}}));
    RandomBlock<GameBonus::GameBonusTypes> prizes;
    prizes.AddTemplateItem(CharacterMoveSpeed, 8);
    prizes.AddTemplateItem(CharacterWorkSpeed, 8);
    // Items must already hold at least five entries here, so both AddTemplateItem calls come
    // first. The template stays whole while Items gets shorter.
    prizes.Items.erase(prizes.Items.begin(), prizes.Items.begin() + 5);
    prizes.LevelNumber = 3;
    EXPECT_EQ(*user.GetPrizeRandomBlock(), prizes);
    // A block can be used up and still remember its template: one item in TemplateItems, none left
    // to draw.
    EXPECT_THAT(user.GetChestRandomBlock()->TemplateItems, ElementsAre(true));
    EXPECT_TRUE(user.GetChestRandomBlock()->IsEmpty());
    Manager().SaveAll();
    Restart();
  }
}

TEST_F(Profiles, ADamagedProfileIsSetAsideAndCostsNoOther) {
  Files::WriteSave("Profiles/Guest.profile", "junk");
  Manager().SaveAll();
  EXPECT_TRUE(log.TakeError("Profiles/Guest.profile"));
  // The unreadable bytes are kept unchanged under the old name with .damaged added.
  EXPECT_EQ(Files::ReadSave("Profiles/Guest.profile.damaged"), "junk");
  EXPECT_EQ(Gems(), 10);
}

TEST_F(Profiles, PlayersOutliveTheSettingsFile) {
  Files::WriteSave("save.settings", "junk");
  Manager().LoadSettings();
  EXPECT_TRUE(log.TakeError("save.settings"));
  // The fixture's settings list Player first. With the settings unreadable, both names still come
  // back, now with Guest first, and Player's gems remain in reach.
  EXPECT_THAT(Manager().AvailableProfileNames(), ElementsAre("Guest", "Player"));
  EXPECT_EQ(Gems(), 10);
}

TEST_F(Profiles, ANameFromAFileNeverSteersAPath) {
  SettingsData settings;
  // The bad name is planted twice, in the list of players and inside Guest's own profile, because
  // a name could be taken from either.
  settings.SetProfilesNames({"../escape", "Guest", "Player"});
  settings.SetCurrentProfileName("../escape");
  Files::WriteSave("save.settings", SaveFormat::Encode(settings));
  Files::WriteSave("Profiles/Guest.profile", SaveFormat::Encode(ProfileData("../escape")));
  Manager().SaveAll();
  EXPECT_TRUE(log.TakeError("save.settings"));
  // A profile saved as Profiles/../escape.profile would land in the root of the save folder, so
  // listing that root would show it.
  EXPECT_THAT(Files::ListSaves(""), ElementsAre("save.settings"));
  // The refused name was also the chosen one, so no player is current afterwards.
  EXPECT_EQ(Manager().GetCurrentProfile(), nullptr);
  EXPECT_THROW(Manager().CreateProfile("a/b"), std::invalid_argument);
}

// A shared pack of saves may hold links, to anywhere, even where the next saves draft their files.
TEST_F(Profiles, SavesAreNeverWrittenThroughALink) {
  const std::filesystem::path outside = folder / "outside";
  std::ofstream(outside) << "theirs";
  for (const char* file : {"save.settings", "Profiles/Player.profile"}) {
    // Both draft names are occupied: the plain one, save.settings.new, and one with the process id
    // and a counter, such as save.settings.4321-0.new for process 4321.
    for (const std::string& draft : {fmt::format("{}.new", file), fmt::format("{}.{}-0.new", file, getpid())})
      std::filesystem::create_symlink(outside, options.saveFolder / draft);
  }
  Manager().SaveAll();
  EXPECT_EQ(Files::ReadFile(outside), "theirs");
  // Reading the saves back shows that refusing the links did not cost the player's data.
  Restart();
  EXPECT_EQ(Gems(), 10);
}

TEST_F(Profiles, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  {
    // The full disk lasts only for this block, so the checks and the Restart below run with
    // writing restored.
    const FullDisk disk(10);
    UserData::I().SetSlotPrizeValue(SlotPrizeType::Gem, 1);
  }
  // The exchange empties the log as it reads it, and the matcher demands exactly one error.
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(testing::HasSubstr("Player.profile")));
  // The new value stays in memory although it could not be written. Only the Restart goes back to
  // the 10 in the old file.
  EXPECT_EQ(Gems(), 1);
  Restart();
  EXPECT_EQ(Gems(), 10);
}

TEST_F(Profiles, RenamingAndDeletingMoveTheFiles) {
  Manager().RenameProfile("Player", "Ada");
  EXPECT_THAT(Files::ListSaves("Profiles"), ElementsAre("Ada.profile", "Guest.profile"));
  EXPECT_EQ(Gems(), 10);
  Manager().DeleteProfile("Ada");
  // With the current player deleted, a value has nowhere to go: the 5 is dropped, reading gives 0,
  // and no new file appears.
  UserData::I().SetSlotPrizeValue(SlotPrizeType::Gem, 5);
  EXPECT_EQ(Gems(), 0);
  EXPECT_THAT(Files::ListSaves("Profiles"), ElementsAre("Guest.profile"));
}

// Killed between the removal and the choice of the next player.
TEST_F(Profiles, ARemovedPlayerStaysRemovedThroughAKill) {
  Manager().DeleteProfile("Player");
  KillAndRestart();
  EXPECT_THAT(Manager().AvailableProfileNames(), ElementsAre("Guest"));
  EXPECT_EQ(Manager().GetProfile("Player"), nullptr);
  EXPECT_THAT(Files::ListSaves("Profiles"), ElementsAre("Guest.profile"));

  // Guest is still a known player but has no file. It comes back with an empty profile, and the
  // loss is logged under the file's name.
  std::filesystem::remove(options.saveFolder / "Profiles/Guest.profile");
  Restart();
  EXPECT_TRUE(Manager().GetProfile("Guest")->Values.empty());
  EXPECT_TRUE(log.TakeError("Profiles/Guest.profile"));
}

TEST_F(Profiles, ResultsKeepTheBestTimeAndScoreAndDecideTheNextLevel) {
  UserData& user = UserData::I();
  // Time and score keep their better values, 92.5 against 100 and 2400 against 50, while the third
  // value follows the latest result and drops from 3 to 1.
  user.SaveLevelDump(2, 100, true, 1, 50);
  EXPECT_EQ(user.GetLevelDump(2), (LevelDumpData{92.5f, true, 1, 2400}));
  // The failed attempt took 50 and the passed one 70. The best time is 70, so a time from a failed
  // attempt does not count.
  user.SaveLevelDump(7, 50, false, 0, 0);
  user.SaveLevelDump(7, 70, true, 2, 9);
  EXPECT_EQ(user.GetLevelDump(7)->BestTime, 70);
  // Levels 1, 2 and 7 are passed by now, yet the answer is 3, the level after 2, and not 8.
  EXPECT_EQ(user.GetLastLevelPassed(), 3);
  user.SaveLevelDump(8, 1, true, 3, 0);
  // An entry that cannot be parsed is logged against the profile's file instead of stopping the
  // query, which now answers 9, one past level 8.
  Manager().GetCurrentProfile()->SetValue("level_dump_01", std::string("{broken"));
  EXPECT_EQ(user.GetLastLevelPassed(), 9);
  EXPECT_TRUE(log.TakeError("Player.profile"));
}

// Whatever lies in the save folder, the game reaches its menu, says which file it could not use and sets
// that aside, and neither reads an oversized file nor follows a link out of the folder.
class SaveFolderTest : public GameTest {
 protected:
  // All that the process has read so far.
  static long MegabytesRead() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long bytes = 0;
    io >> name >> bytes;  // The first line counts the bytes read.
    // Shifting by 20 divides by 1,048,576 and drops the remainder, so 3,000,000 bytes count as 2.
    return bytes >> 20;
  }
  // Under the bound of all files, so that only the reader's own bound can refuse it unread.
  void PutHuge(const std::string& file) const {
    std::ofstream(options.saveFolder / file) << "{";
    // The stream above is a temporary, closed at the end of its statement, so the brace is in the
    // file before it is stretched with zero bytes.
    std::filesystem::resize_file(options.saveFolder / file, Files::kLargestFile - 1);
  }
};

TEST_F(SaveFolderTest, TheGameStartsWhateverTheFolderHolds) {
  // A start reads about 2 MB of game data.
  constexpr long kMostRead = 64;
  const std::filesystem::path saves = options.saveFolder;
  const std::filesystem::path outside = folder / "outside";
  std::ofstream(outside) << SaveFormat::Encode(ProfileData("Player"));
  // Each case pairs the file that the log must name with the act that plants it; the empty name is
  // the untouched folder, which must start without loss. The link leads to a well-formed profile,
  // so only its being a link can rule it out. Opening a FIFO for reading would normally block
  // until a writer comes. The last case is valid JSON, in which fmt pads an empty string to 70,000
  // spaces.
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"", [] {}},
      {"preferences.json", [&] { PutHuge("preferences.json"); }},
      {"Profiles/Player.profile", [&] { PutHuge("Profiles/Player.profile"); }},
      {"save.settings", [&] { PutHuge("save.settings"); }},
      {"Profiles/Player.profile",
       [&] {
         // The fixture's own file has to go first, as create_symlink fails on a name that exists.
         std::filesystem::remove(saves / "Profiles/Player.profile");
         std::filesystem::create_symlink(outside, saves / "Profiles/Player.profile");
       }},
      {"preferences.json", [&] { mkfifo((saves / "preferences.json").c_str(), 0600); }},
      {"preferences.json", [&] { std::filesystem::create_directory(saves / "preferences.json"); }},
      {"preferences.json",
       [&] { std::ofstream(saves / "preferences.json") << fmt::format(R"({{"a": "{:>70000}"}})", ""); }}};
  for (const auto& [file, plant] : cases) {
    // The previous game must end before its folder is removed, or it could still write there.
    run.reset();
    std::filesystem::remove_all(saves);
    std::filesystem::copy(HEARTHROAD_FIXTURES "/saves", saves, std::filesystem::copy_options::recursive);
    plant();
    // Counted after the planting, so that copying the fixture is not charged to the start.
    const long before = MegabytesRead();
    Restart();
    run->LoadFirstScene();
    EXPECT_TRUE(PassUntil([] { return Scenes::I().CurrentName() == "Menu"; })) << file;
    EXPECT_LT(MegabytesRead() - before, kMostRead) << file;
    if (file.empty()) continue;
    EXPECT_TRUE(log.TakeError(file)) << file;
    EXPECT_TRUE(Files::SaveExists(file + ".damaged")) << file;
  }
}

}  // namespace
