/*
 * Plays through the in-level guide in both its forms, picture pages and video, as a player would
 * by tapping buttons. A test first puts its files into an overlay of the data folder, then boots
 * the level, because a restart is what brings them into play. Films are streamed from a loopback
 * server whose cut-off point and stall can be changed while it runs. The tests follow pausing,
 * sound, lost connections and faulty files, and end with the JSON loader that reads the guide's
 * configuration.
 */
#include <numeric>
#include <regex>

#include "data/user_data.h"
#include "foundation/windows/window_manager.h"
#include "guides/guide_manager.h"
#include "guides/json_service.h"
#include "guides/video_guides_controller.h"
#include "level/game_manager.h"
#include "platform/gfx/stage.h"
#include "platform/host/host.h"
#include "playtest/level_player.h"
#include "support/loopback_server.h"
#include "support/player_fixture.h"

namespace {

using testing::ElementsAre;

// Tests that listen to the sound must set options.sound to Recorded before booting.
class GuideTest : public PlayerTest {
 protected:
  static constexpr const char* kVideoScene = HEARTHROAD_FIXTURES "/video_guide/Scenes/12_level.json";

  // The LevelPlayer is needed only while it is constructed, which brings the player into level 1.
  // Files must be put in place before this call.
  void Boot() {
    player.Restart();
    LevelPlayer level(player, 1);
  }
  // The level scene with the video guide in its place, as a publisher would have it.
  void BootVideoGuide(const std::string& config = "{}") {
    Put("Scenes/12_level.json", *Files::ReadFile(kVideoScene));
    Put("Guide/Config.json", config);
    Boot();
  }
  // Takes the inside of one page's JSON object. The list's name is in lower case here and
  // GuideItems elsewhere; the reader accepts both.
  void PutPage(const std::string& members) {
    Put("Guide/Level01/Level.txt", R"({"guideitems": [{)" + members + "}]}");
  }
  void PutStream(const std::string& address) {
    // The reachability check is pointed at the same server, so stopping the server also makes the
    // connection look lost.
    Put("addresses.json", fmt::format(R"({{"Reachability": "{}"}})", server.Address("/ping")));
    PutPage(fmt::format(R"("PictureName": "Page01", "VideoUrl": "{}")", address));
  }

  // Serves the film, though no further than `cutAt` bytes, and there falls silent for as long as `stalled`.
  void Serve() {
    server.Start([this](httplib::Server& routes) {
      routes.Get("/ping", [](auto&, auto& response) { response.status = 204; });
      routes.Get("/rubbish",
                 [](auto&, auto& response) { response.set_content(std::string(9000, 'x'), "video/mp4"); });
      routes.Get("/film", [this](auto&, httplib::Response& response) {
        // The full size is announced even when less will be sent, so the client sees a broken
        // transfer and not a shorter film.
        response.set_content_provider(
            film.size(), "video/mp4", [this](size_t at, size_t, httplib::DataSink& sink) {
              while (at >= cutAt && stalled) std::this_thread::sleep_for(std::chrono::milliseconds(5));
              // For a film of 1000 bytes cut at 500, the call at 0 sends 500 bytes and the call at
              // 500 returns false, which breaks the connection. Without a cut, min stops at the
              // film's end.
              return at < cutAt && sink.write(&film[at], std::min<size_t>(cutAt, film.size()) - at);
            });
      });
    });
  }

  // Returns the root mean square of about half a second of sound; a steady level of 0.1 gives 0.1.
  // The first TakeRecording throws away what was recorded earlier. An empty recording would give
  // NaN, which fails every comparison made with it.
  float Loudness() {
    Audio::I().TakeRecording();
    const double end = Time::RealNow() + 0.5;
    EXPECT_TRUE(Soon([&] { return Time::RealNow() > end; }));
    const std::vector<float> mix = Audio::I().TakeRecording();
    return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0f) /
                     static_cast<float>(mix.size()));
  }

  void ExpectVideoSeenAndHeardAlone() {
    ASSERT_TRUE(Soon([] { return Video().IsPlaying() && Video().PlaybackTime() > 0.8f; }));
    EXPECT_GT(Loudness(), 0.01f);
    // With the controls out of the way, only the video can change the picture.
    Video().Object().Parent()->Find("Progress")->SetActive(false);
    const std::string before = Stage::I().CapturePng();
    // Once the video is muted the mix must be silent, which proves that nothing of the level
    // sounds beneath it.
    Video().volume = 0;
    player.Frames(3);
    EXPECT_LT(Loudness(), 0.0001f);
    EXPECT_NE(Stage::I().CapturePng(), before);
  }

  static VideoPlayer& Video() { return The<VideoPlayer>(); }
  static bool Paused() { return GameManager::I().IsPause(); }

  // Releases a handler still waiting in the film route. This body runs before the members are
  // destroyed, so the server can then shut down.
  ~GuideTest() override { stalled = false; }

  const std::string film = *Files::ReadData("Guide/Level01/Walkthrough.mp4");
  // Atomic, because the server's threads read these two while the test changes them.
  std::atomic<size_t> cutAt = SIZE_MAX;
  std::atomic<bool> stalled = false;
  // Declared last and so destroyed first, while the film and the flags that its handlers use still
  // exist.
  LoopbackServer server;
};

TEST_F(GuideTest, PausesTheLevelOnlyWhileItIsOpen) {
  Boot();
  player.Tap("GuideButton");
  // The pause does not begin with the tap, but within the next 0.8 seconds.
  EXPECT_FALSE(Paused());
  player.Pass(0.8f);
  EXPECT_TRUE(Paused());
  // The button of the page on show is disabled; the others can be chosen.
  EXPECT_FALSE(Player::FindAll("Page1").at(0)->Require<Button>().interactable);
  EXPECT_TRUE(Player::FindAll("Page2").at(0)->Require<Button>().interactable);
  player.Tap("PanelGuide/Close");
  player.Pass(1);
  EXPECT_FALSE(Paused());

  player.Tap("GuideButton");
  // Closes the guide in the same moment it was opened. The pause that was still to come must be
  // dropped, or the level would stay paused with no guide to close.
  The<PanelGuide>().OnButtonCloseClicked();
  player.Pass(2);
  EXPECT_FALSE(Paused()) << "closed before the pause began";
}

TEST_F(GuideTest, ItLeavesTheLevelPausedWhileAPausingWindowIsOpen) {
  for (const std::string window : {"PanelStart", "PanelPause"}) {
    player.Restart();
    LevelPlayer::Enter(player, 1, UserData::kNormalMode, false);
    if (window == "PanelPause") {
      player.Tap("PanelStart/Ok");
      player.Tap("Pause");
    }
    player.Reach(window);
    // It is hidden until it opens.
    const PanelGuide& panel = *World::I().Find("Guide")->GetBelow<PanelGuide>();
    // The pages arrive some time after the scene, and the direct call below does not wait for them
    // as a player would.
    ASSERT_TRUE(player.PassUntil([&] { return panel.HasPages(); }));
    GuideManager::I().OnButtonGuideClicked();
    EXPECT_TRUE(Paused()) << window << " while the guide opens";
    player.Pass(1);
    The<PanelGuide>().OnButtonCloseClicked();
    player.Pass(1);
    EXPECT_TRUE(Paused()) << window << " after the guide";
    EXPECT_TRUE(Shown(window));
  }
}

TEST_F(GuideTest, TheLevelSceneSaysWhichFormItHolds) {
  // The configuration has its three members and no say in the form.
  std::vector<std::string> names;
  for (const auto& [name, value] : Data::Load("Guide/Config.json").Members()) names.push_back(name);
  EXPECT_THAT(names, testing::UnorderedElementsAre("DefaultVideoUrl", "UseYoutubeUrls", "UseLocalVideo"));
  // UseVideoGuides is not a member that the configuration knows, so the picture form must remain.
  Put("Guide/Config.json", R"({"UseLocalVideo": true, "UseVideoGuides": true})");
  Boot();
  EXPECT_TRUE(World::I().FindFirst<GuideManager>());
  EXPECT_FALSE(World::I().FindFirst<VideoGuidesController>());

  BootVideoGuide(R"({"UseLocalVideo": true})");
  EXPECT_FALSE(World::I().FindFirst<GuideManager>());
  ASSERT_TRUE(World::I().FindFirst<VideoGuidesController>());
  player.Tap("GuideButton");
  EXPECT_TRUE(Shown("PanelGuide"));

  // The scene that switches is the level scene but for its guide, so that it tries the form on the level as
  // it is.
  const std::string shipped =
      *Files::ReadFile(std::filesystem::path(HEARTHROAD_DATA_DIR) / "Scenes/12_level.json");
  // Any change to the level scene must be repeated in the fixture; only the path of the guide may
  // differ.
  EXPECT_EQ(std::regex_replace(*Files::ReadFile(kVideoScene), std::regex("guides/videos"), "guides/pictures"),
            shipped)
      << kVideoScene << " has fallen behind the level scene";
}

TEST_F(GuideTest, EveryPageOfEveryLevelHasWordsThatFit) {
  // Stops at the first level without a guide folder, so the folders must be numbered without gaps
  // to be checked.
  for (int number = 1; Files::DataPath(GuideFolder(number)); ++number) {
    LevelPlayer level(player, number);
    player.Tap("GuideButton");
    player.Reach("PanelGuide/Close");
    const Text& words = Player::FindAll("Steps").at(0)->Require<Text>();
    const auto pages = std::ssize(Player::FindAll("Pages").at(0)->Children());
    for (int page = 0; page < pages; ++page) {
      The<PanelGuide>().SetIndex(page);
      EXPECT_FALSE(words.text.empty() || words.Overflows()) << number << ": " << words.text;
    }
  }
}

TEST_F(GuideTest, FaultyFilesAreLoggedAndLeaveTheLevelPlayable) {
  // The first three are cut short, of the wrong shape and of the wrong type. The last is valid but
  // has no pages, so it opens no guide and logs nothing.
  for (const char* text : {"{\"GuideItems\": [", "[1]", "{\"GuideItems\": [{\"Text\": 4}]}", "{}"}) {
    Put("Guide/Level01/Level.txt", text);
    player.Restart();
    player.GoToScene(12);
    player.Tap("PanelStart/Ok");
    player.Tap("GuideButton");
    EXPECT_FALSE(Shown("PanelGuide")) << text;
    // Making one side a std::string compares the contents; two plain literals would compare
    // addresses.
    EXPECT_EQ(player.log.TakeError("Failed to load guide file: "), text != std::string("{}"));
  }

  // A real picture just outside the overlay, so that the refusal cannot be put down to a missing
  // file. Three steps up from Guide/Level01 lead there: out of Level01, out of Guide and out of
  // the overlay.
  const auto outside = overlay.path.parent_path() / (overlay.path.filename().string() + "-outside.jpg");
  std::filesystem::copy_file(*Files::DataPath("Guide/Level01/Page01.jpg"), outside);
  // Only the stem is given, as picture names in guide files carry no extension.
  PutPage(fmt::format(R"("PictureName": "../../../{}", "Text": "gui_ok")", outside.stem().string()));
  Put("Guide/Level01/Walkthrough.mp4", film.substr(0, 500));
  player.Restart();
  player.GoToScene(12);
  player.Tap("PanelStart/Ok");
  std::filesystem::remove(outside);
  EXPECT_TRUE(player.log.TakeError("Failed to load guide texture from "));
  player.Tap("GuideButton");
  player.Tap("Watch");
  EXPECT_TRUE(Soon([&] { return player.log.TakeError("Cannot play the video"); }));
  // The page keeps its words although both its picture and its film failed.
  EXPECT_EQ(Player::FindAll("Steps").at(0)->Require<Text>().text, "OK");
}

TEST_F(GuideTest, AStreamIsLostAndComesBackWhereItWas) {
  player.options.sound = EngineOptions::Sound::Recorded;
  // Half the film is enough to start playing, and then the stream breaks off.
  cutAt = film.size() / 2;
  Serve();
  PutStream(server.Address("/film"));
  Boot();
  player.Tap("GuideButton");
  player.Tap("Stream");
  ASSERT_TRUE(Soon([] { return Shown("Invitation") && !Shown("Loading"); }));
  player.Tap("Invitation");
  ExpectVideoSeenAndHeardAlone();

  ASSERT_TRUE(Soon([] { return Shown("NoConnection"); })) << "cut off";
  EXPECT_TRUE(player.log.TakeError("Cannot play the video"));
  const float reached = Video().PlaybackTime();
  cutAt = SIZE_MAX;
  ASSERT_TRUE(Soon([] { return !Shown("NoConnection"); }));
  // The reconnected video waits exactly where it stopped, and goes on only when the player taps
  // again.
  EXPECT_EQ(Video().PlaybackTime(), reached);
  player.Tap("Invitation");
  ASSERT_TRUE(Soon([&] { return Video().PlaybackTime() > reached + 0.5f; }));

  server.Stop();
  ASSERT_TRUE(Soon([] { return Shown("NoConnection"); })) << "server down";
  EXPECT_FALSE(Video().IsPlaying());
  // Nothing is rebooted or tapped here: the guide has to notice by itself that the server is back.
  Serve();
  EXPECT_TRUE(Soon([] { return !Shown("NoConnection"); }));
}

TEST_F(GuideTest, BadStreamsAreRefusedAndNeverHoldUpAFrameOrTheExit) {
  Serve();
  // In turn: a playable film under a file address, a reply that only claims to be a video, and a
  // path that the server does not know.
  for (const std::string& address : {"file://" + Files::DataPath("Guide/Level01/Walkthrough.mp4")->string(),
                                     server.Address("/rubbish"), server.Address("/nothing")}) {
    PutStream(address);
    Boot();
    player.Tap("GuideButton");
    player.Tap("Stream");
    EXPECT_TRUE(Soon([] { return Shown("NoConnection"); })) << address;
    EXPECT_FALSE(Video().IsPrepared());
    // Only web addresses get as far as a playing error; the file address is turned down without
    // one.
    EXPECT_EQ(player.log.TakeError("Cannot play the video"), address.starts_with("http"));
  }

  cutAt = 100;
  stalled = true;
  PutStream(server.Address("/film"));
  Boot();
  player.Tap("GuideButton");
  player.Tap("Stream");
  // A second of real time lets the decoder get stuck waiting for byte 100 before the frames and
  // the exit are timed.
  const double end = Time::RealNow() + 1;
  ASSERT_TRUE(Soon([&] { return Time::RealNow() > end; }));
  const auto began = std::chrono::steady_clock::now();
  player.Frames(60);
  EXPECT_TRUE(Shown("Loading"));
  player.Restart();
  // The decoder would wait for ten seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(3));
}

TEST_F(GuideTest, TheVideoGuidePlaysTheLevelsFilm) {
  player.options.sound = EngineOptions::Sound::Recorded;
  // This name sorts before Walkthrough.mp4, so the film must be chosen by format before name.
  Put("Guide/Level01/A.avi", "an earlier name, but a later format");
  BootVideoGuide(R"({"uselocalvideo": true, "UseYoutubeUrls": true, "DefaultVideoUrl": "https://a.test/v"})");
  player.Tap("GuideButton");
  EXPECT_TRUE(Paused());
  ExpectVideoSeenAndHeardAlone();
  player.Tap("Hide");
  EXPECT_FALSE(Video().IsPlaying());
  player.Tap("Show");
  EXPECT_TRUE(Video().IsPlaying());
  player.Tap("Web");
  // The level's number is added to the configured address in two digits, turning v into v01.
  EXPECT_THAT(Host::I().OpenedLinks(), ElementsAre("https://a.test/v01"));
  // Fetched while the panel is open, so that the video can still be asked once the panel is
  // hidden.
  const VideoPlayer& video = Video();
  player.Tap("PanelGuide/Close");
  player.Pass(1);
  EXPECT_FALSE(Paused() || video.IsPlaying());
  // With the guide closed, the level is heard again.
  EXPECT_GT(Loudness(), 0.001f);
}

TEST_F(GuideTest, WebPagesOpenOnlyWithAnAddress) {
  BootVideoGuide();
  // With neither a local film nor an address there is nothing to show, so the button is hidden.
  EXPECT_FALSE(Shown("GuideButton"));

  Put("addresses.json", R"({"GuidePages": "https://a.test/p", "VideoGuidePages": "https://a.test/v"})");
  BootVideoGuide();
  player.Tap("GuideButton");
  EXPECT_TRUE(Shown("PanelPause"));
  EXPECT_THAT(Host::I().OpenedLinks(), ElementsAre("https://a.test/v01"));

  // Without the overlay's scene the shipped one returns, and with it the picture form, which uses
  // the other address.
  std::filesystem::remove_all(overlay.path / "Scenes");
  Boot();
  player.Tap("GuideButton");
  player.Tap("Web");
  EXPECT_THAT(Host::I().OpenedLinks(), ElementsAre("https://a.test/p01"));
}

// Both pointers are written when the load ends, so their targets must outlive the routine.
Routine LoadConfig(std::optional<VideoGuideConfig>* config, bool* failed) {
  *config = co_await JsonService::LoadAsync<VideoGuideConfig>("c.json", [failed] { *failed = true; });
}

TEST_F(GuideTest, OnlyAnEmptyJsonFileCountsAsAFailure) {
  JsonService::Create("c.json", VideoGuideConfig{.UseLocalVideo = true});
  // The first case reads back what Create has just written. Broken JSON is logged but does not
  // call the failure callback; null and blank text do, under a different message.
  const std::pair<std::string, std::string> cases[] = {{*Files::ReadSave("c.json"), ""},
                                                       {"{", "Failed to deserialize"},
                                                       {"null", "Error loading"},
                                                       {" ", "Error loading"}};
  for (const auto& [text, error] : cases) {
    Put("c.json", text);
    const Owner owner;
    std::optional<VideoGuideConfig> config;
    bool failed = false;
    Service<RoutineScheduler>().Start(owner, LoadConfig(&config, &failed));
    // The load is finished by stepping frames, so nothing can be checked before this.
    player.Frames(2);
    EXPECT_EQ(config && config->UseLocalVideo, error.empty());
    EXPECT_EQ(failed, error == "Error loading");
    EXPECT_TRUE(error.empty() || player.log.TakeError(error));
  }
}

}  // namespace
