/*
 * Plays the real game against a small local web server and checks what is sent, what is kept back
 * and what a bad answer does. The server's handlers run on threads of their own, so they share
 * atomics and a mutex with the test, which polls until the expected thing has arrived. A test
 * writes the service addresses, restarts the game and then taps through its screens. Links the
 * game wants to open are read back from the host.
 */
#include <mutex>
#include <nlohmann/json.hpp>

#include "data/user_data.h"
#include "level/game_manager.h"
#include "platform/gfx/display.h"
#include "platform/host/host.h"
#include "platform/io/preferences.h"
#include "platform/scene/template.h"
#include "playtest/level_player.h"
#include "progress/award_handler.h"
#include "progress/award_targets.h"
#include "services/testers.h"
#include "shell/transition_manager.h"
#include "support/loopback_server.h"
#include "support/player_fixture.h"

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

// The game beside a publisher's server, which notes the events it gets and answers a fetch with
// `configuration`.
class Publisher : public PlayerTest {
 protected:
  Publisher() {
    server.Start([this](httplib::Server& routes) {
      routes.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        ++requests;
        response.status = status;
        // A refused batch is counted but not noted, so Events shows just what the server accepted.
        if (status != 200) return;
        const Json batch = Json::parse(request.body);
        for (const Json& event : batch.at("events")) {
          // An event is noted as its name followed directly by its parameters as compact JSON, for
          // example LevelStarted{"levelNumber":3}.
          events_.push_back(event.value("name", "") +
                            (event.contains("parameters") ? event["parameters"].dump() : ""));
        }
      });
      // Takes no lock, so a stalled sign-in doesn't block a test that needs the mutex.
      routes.Post("/config/sign-in", [this](auto&, httplib::Response& response) {
        ++requests;
        while (stalled) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.status = status;
        response.body = R"({"token": "t"})";
      });
      routes.Post("/config/fetch", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        // Answers with the configuration just when the request carries the token that sign-in
        // handed out; otherwise the body stays empty.
        if (Json::parse(request.body)["token"] == "t") response.body = configuration_;
      });
    });
  }
  // Runs before the members are destroyed. A handler still waiting on the flag is let go first, so
  // that stopping the server can't hang on it.
  ~Publisher() override { stalled = false; }

  void StartWith(const Json& addresses) {
    Put("addresses.json", addresses.dump());
    // The restart must follow the write, since the addresses are meant for the new run.
    player.Restart();
    player.GoToScene(TransitionManager::ID_SCENE_MENU);
    player.Pass(2);
    // Marks both panels as already shown, so they don't come up over the screens the tests tap.
    UserData::I().SetGameModePanelShown(true);
    UserData::I().SetOpenEquipmentPanelShown(true);
  }
  void StartWithAnalytics() { StartWith({{"Analytics", server.Address("/events")}}); }
  void StartWithConfiguration(const std::string& answer) {
    {
      // The lock ends before the game starts: the fetch handler needs the same mutex, and holding
      // it would keep the answer back.
      const std::scoped_lock lock(mutex_);
      configuration_ = answer;
    }
    StartWith({{"Configuration", server.Address("/config")}});
  }
  void OpenMapBefore(int level) {
    // Stores a result for every level below the given one. With 1 nothing is stored and the map
    // opens as for a new player.
    for (int passed = 1; passed < level; ++passed) UserData::I().SaveLevelDump(passed, 1, true, 1, 1);
    player.GoToScene(TransitionManager::ID_SCENE_MAP);
    player.Pass(3);
  }
  void OpenSettings() {
    player.Tap("Settings");
    player.Tap("PanelSettings/Ok");
  }
  // Lets 0.3 real seconds go by, so that a request which should not be sent has time to arrive
  // before a test counts none.
  void GiveTheServerTime() {
    const double end = Time::RealNow() + 0.3;
    ASSERT_TRUE(Soon([&] { return Time::RealNow() > end; }));
  }
  std::vector<std::string> Events(size_t expected) {
    std::vector<std::string> events;
    EXPECT_TRUE(Soon([&] {
      // Copies under the lock, since handlers may be adding events. The copy is returned even
      // after a timeout, so a failed comparison shows what did arrive.
      const std::scoped_lock lock(mutex_);
      return (events = events_).size() >= expected;
    }));
    return events;
  }

  std::atomic<int> status = 200, requests = 0;
  std::atomic<bool> stalled = false;

 private:
  std::mutex mutex_;
  std::vector<std::string> events_;
  std::string configuration_;

 protected:
  // Declared last and therefore destroyed first, while the mutex, the events and the flags its
  // handlers use still exist.
  LoopbackServer server;
};

TEST_F(Publisher, TheServerGetsEveryEvent) {
  StartWithAnalytics();
  player.Tap("Agree");
  OpenSettings();
  OpenMapBefore(3);
  player.Tap("Pin3/Disc");
  LevelPlayer first(player);
  player.Tap("Pause");
  player.Tap("PanelPause/Restart");
  player.Tap("Yes");
  // The restart from the pause panel is reported as LevelRestarted and not as a second
  // LevelStarted.
  player.Pass(3);
  LevelPlayer second(player);
  GameManager::I().DoPassLevel(0);
  player.GoToScene(TransitionManager::ID_SCENE_MENU);
  player.Tap("Trophies");
  player.Pass(3);
  // Puts each award at its last target directly. The first visit to the trophies, before this,
  // sent no AllTrophiesWon; the visit after it does.
  for (const std::string& key : AwardTargets::GetTargetKeys())
    AwardHandler::I().GetAward(key).Value = AwardTargets::GetTargets(key).back();
  AwardHandler::I().SaveAwards();
  OpenMapBefore(3);
  player.Tap("Trophies");
  EXPECT_THAT(Events(9), ElementsAre("ScreenSettingsOpened", "ScreenMapOpened",
                                     R"(LevelStarted{"levelNumber":3})", R"(LevelRestarted{"levelNumber":3})",
                                     R"(LevelCompleted{"levelNumber":3,"stars":0})", "ScreenTrophiesOpened",
                                     "ScreenMapOpened", "ScreenTrophiesOpened", "AllTrophiesWon"));
}

TEST_F(Publisher, NothingIsSentOrKeptWithoutTermsAndConsent) {
  StartWith({{"Analytics", server.Address("/events")}, {"Configuration", server.Address("/config")}});
  OpenMapBefore(1);
  GiveTheServerTime();
  EXPECT_EQ(requests, 0) << "the terms are not accepted";

  StartWithAnalytics();
  player.Tap("Agree");
  status = 500;
  OpenSettings();
  // Waits until the failure is logged before the server turns well again. Otherwise the batch
  // might be accepted and there would be nothing waiting to drop.
  ASSERT_TRUE(SoonLogs("did not take the events"));
  status = 200;
  player.Tap("DataPrivacy");
  // Withdrawing consent discards the refused batch, and the settings opened while it is off aren't
  // noted either. After consent returns, the first event to arrive is the map.
  player.Tap("Disable");
  player.Tap("ConsentWindow/Close");
  OpenSettings();
  player.Tap("DataPrivacy");
  player.Tap("Enable");
  OpenMapBefore(1);
  EXPECT_THAT(Events(1), ElementsAre("ScreenMapOpened")) << "what waited went with the consent";

  player.GoToScene(TransitionManager::ID_SCENE_MENU);
  player.Tap("DataPrivacy");
  player.Tap("Disable");
  // Counts from zero again, so that requests made while consent was given don't hide one sent
  // after the refusal.
  requests = 0;
  StartWithAnalytics();
  EXPECT_FALSE(Shown("PrivacyWindow"));
  OpenSettings();
  GiveTheServerTime();
  EXPECT_EQ(requests, 0) << "the refusal lasts";
}

TEST_F(Publisher, TheConfigurationMakesADeviceATester) {
  // The list of testers is itself JSON written into a string, hence the inner dump.
  const auto naming = [](const std::string& device) {
    const Json testers = Json::array({{{"FullName", "Ada"}, {"DeviceID", device}}});
    return Json{{"values", {{"CopyDeviceID", true}, {"Testers", testers.dump()}}}}.dump();
  };
  const std::string device = Host::I().DeviceId();
  // Counts as accepting the terms, without which no request goes out.
  Preferences::I().SetInt("PrivacyAcceptedKey", 1);
  // The first name is the device's own with one more character, so a match on the beginning alone
  // would wrongly make it a tester.
  for (const std::string& named : {device + "0", device}) {
    StartWithConfiguration(naming(named));
    // The copied device id is the sign that the configuration has been applied. Looking for the
    // cheats earlier could miss them for want of time.
    ASSERT_TRUE(Soon([&] { return Host::I().Clipboard() == device; }));
    OpenMapBefore(1);
    EXPECT_EQ(Shown("CheatsToggle"), named == device);
  }
}

TEST_F(Publisher, ABadServerCostsALineInTheLogAndNoTime) {
  Preferences::I().SetInt("PrivacyAcceptedKey", 1);
  StartWithConfiguration(R"({"values": {"Testers": "everyone"}})");
  EXPECT_TRUE(Soon([&] { return player.log.TakeError("Testers"); }));
  EXPECT_FALSE(TestersFeatures::IsTester());
  StartWithConfiguration("<html>");
  EXPECT_TRUE(SoonLogs("no remote configuration: the configuration"));
  status = 503;
  StartWithConfiguration("");
  EXPECT_TRUE(SoonLogs("status 503"));

  stalled = true;
  requests = 0;
  // The clock also covers starting the game, and eight seconds still leave room below the
  // request's ten. The restart comes once the handler has the request, so a real answer is pending
  // at that moment.
  const auto began = std::chrono::steady_clock::now();
  StartWithConfiguration("");
  ASSERT_TRUE(Soon([&] { return requests > 0; }));
  player.Restart();
  // The request would wait for ten seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(8));

  // Releases the handler before stopping the server, which might otherwise wait for it. The next
  // start then meets an address where nothing listens.
  stalled = false;
  server.Stop();
  StartWithConfiguration("");
  EXPECT_TRUE(SoonLogs("connect"));
}

TEST_F(Publisher, TheMapAsksOnceForARating) {
  const Json addresses = {{"Store", "https://store.test"}, {"Mail", "team@a.test"}};
  StartWith(Json::object());
  EXPECT_FALSE(Shown("PrivacyWindow") || Shown("DataPrivacy") || Shown("OurGames"));
  OpenMapBefore(6);
  EXPECT_FALSE(Shown("RateUs")) << "there is nowhere to send it";

  StartWith(addresses);
  OpenMapBefore(6);
  player.Tap("Message");
  player.Type("so good&cc=é");
  player.Tap("Send");
  EXPECT_THAT(Host::I().OpenedLinks(),
              ElementsAre("mailto:team@a.test?subject=Hearthroad&body=so%20good%26cc%3D%C3%A9"));
  OpenMapBefore(6);
  EXPECT_FALSE(Shown("RateUs"));

  // Clearing the preferences makes the game forget that it asked. It then stays silent before
  // level 7 and asks before level 14.
  Preferences::I().Clear();
  StartWith(addresses);
  OpenMapBefore(7);
  EXPECT_FALSE(Shown("RateUs"));
  OpenMapBefore(14);
  player.Tap("Rate");
  EXPECT_THAT(Host::I().OpenedLinks(),
              ElementsAre("https://store.test/store/apps/details?id=org.hearthroad.game"));
  EXPECT_FALSE(Shown("RateUs"));
}

TEST_F(Publisher, OnlyWebLinksOpen) {
  StartWith({{"Terms", "https://a.test/terms"},
             {"Privacy", "https://a.test/privacy"},
             {"Store", "https://store.test"},
             {"OurGames", "file:///etc/passwd"}});
  const Vec2 links = player.Reach("Links");
  // The first spot lies beside the links and opens nothing, so three taps give two addresses.
  for (const Vec2 offset : {Vec2(560, 0), Vec2(150, 35), Vec2(80, -35)}) player.TapAt(links + offset);
  player.Tap("Agree");
  player.Tap("OurGames");
  EXPECT_THAT(Host::I().OpenedLinks(), ElementsAre("https://a.test/terms", "https://a.test/privacy"));
  EXPECT_TRUE(player.log.Saw("file:///etc/passwd"));
  player.log.TakeError("file:///etc/passwd");
}

TEST_F(Publisher, OurGamesKeepsClearOfANotch) {
  StartWith({{"Store", "https://store.test"}, {"OurGames", "https://store.test/ours"}});
  player.Reach("OurGames");
  SceneObject& button = *Player::FindAll("OurGames").at(0);
  const Vec2 placed = button.Position();
  Display& display = Service<Display>();
  // The y axis points up, so a notch of 80 at the top moves the button by -80. The second row
  // shows that a right inset doesn't matter and that the earlier shift is taken back.
  for (const auto& [insets, moved] : {std::pair{Border{.left = 30, .top = 80}, Vec2(30, -80)},
                                      {Border{.right = 50}, Vec2(0)},
                                      {Border{}, Vec2(0)}}) {
    display.SetSafeInsets(insets);
    player.Frames(3);
    EXPECT_EQ(button.Position(), placed + moved) << insets.left << " " << insets.top << " " << insets.right;
  }
  player.Tap("OurGames");
  EXPECT_THAT(Host::I().OpenedLinks(), ElementsAre("https://store.test/ours"));
}

TEST_F(Publisher, ATemplateButtonMakesItsObjectOnceAndShowsItAgain) {
  StartWith(Json::object());
  Template::Define("test/note", R"({"name": "Note", "scale": 3, "size": 100, "Image": {}})");
  Template::Define("test/opener", R"({"name": "Opener", "size": 200, "Image": {},
                                      "Button": {"onClick": ["OnClick"]},
                                      "OpenTemplateService": {"_template": "test/note"}})")
      .Instantiate(Player::FindAll("Corner").at(0));
  player.Tap("Opener");
  ASSERT_EQ(Player::FindAll("Note").size(), 1U);
  SceneObject* note = Player::FindAll("Note")[0];
  // The template asks for a scale of 3, but the opened object stands at 1.
  EXPECT_EQ(note->Scale(), Vec2(1));
  EXPECT_EQ(note->Parent(), nullptr) << "it stands at the root of the scene";
  note->SetActive(false);
  player.Tap("Opener");
  // The second tap switches the same object on again; a new copy would make two or a different
  // pointer.
  EXPECT_THAT(Player::FindAll("Note"), ElementsAre(note));
}

}  // namespace
