/*
 * Runs the start of the game against a splash list and settings written for the test, and times
 * how long the menu takes to appear. Start writes both files before it restarts and loads the
 * first scene, so the pictures already run when it returns. SecondsToMenu counts from its own
 * call, so whatever a test passed before that is not in its figure.
 */
#include "platform/io/files.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "playtest/player.h"
#include "shell/project_settings.h"
#include "support/game_test.h"

namespace {

// Any error in the log that a test does not take fails it.
class SplashTest : public GameTest {
 protected:
  void Start(std::string_view list, std::string_view settings = "launch_type=1") {
    PutData("Splash/splashes.txt", list);
    PutData("settings.txt", settings);
    Restart();
    run->LoadFirstScene();
    Frames();
  }
  void PutPicture(const std::string& path) { PutData(path, *Files::ReadData("Splash/ember.jpg")); }
  float SecondsToMenu() {
    const double start = Time::RealNow();
    EXPECT_TRUE(PassUntil([] { return Scenes::I().CurrentName() == "Menu"; }));
    return static_cast<float>(Time::RealNow() - start);
  }
  static RawImage& Shown(const std::string& name) { return Player::FindAll(name).at(0)->Require<RawImage>(); }
  // The two halves of a press go out in separate frames, so the game sees the pointer held before
  // it is let go.
  void Press() {
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
      Service<Input>().Post({.kind = kind});
      Frames();
    }
  }

  // Far below the one second that a fade lasts, so a fade left out or added still fails.
  static constexpr float kSlack = 0.25f;
};

TEST_F(SplashTest, AListTakesItsTimeAndABadOneNeverBlocksTheMenuButIsLogged) {
  // Lies one level above the data, just where Splash/../../secret.jpg leads. The picture does
  // exist, so its row proves that such a path is refused.
  PutPicture("../secret.jpg");
  // A picture lasts its time plus two seconds of fading: (2 + 2) + (1 + 2) = 7. In the second row
  // the list ends at the missing picture, which leaves the 2 of the first.
  const std::tuple<const char*, float, const char*> cases[] = {
      {R"({"splashes": [{"pic": "ember.jpg", "time": 2}, {"pic": "ember.jpg", "time": 1}]})", 7, ""},
      {R"({"splashes": [{"pic": "ember.jpg"}, {"pic": "missing.jpg"}, {"pic": "ember.jpg"}]})", 2,
       "Splash/missing.jpg is missing"},
      {R"({"splashes": [{"pic": "../../secret.jpg", "time": 1}]})", 0, "Splash/../../secret.jpg is missing"},
      {R"({"splashes": [{"pic": "splashes.txt"}]})", 0, "Splash/splashes.txt is missing or not a picture"},
      {R"({"splashes": [{"time": 3}]})", 0, "Splash/splashes.txt lists a picture without a name"},
      {R"({"splashes": [{"pic": "ember.jpg"}, {"pic": 7}]})", 0, "Splash/splashes.txt: splashes[1].pic"},
      {R"({"splashes": [)", 0, "Splash/splashes.txt: parse error"},
      {"{}", 0, "Splash/splashes.txt: "},
      {"", 0, "Splash/splashes.txt is missing or empty"}};
  for (const auto& [list, seconds, error] : cases) {
    Start(list);
    EXPECT_NEAR(SecondsToMenu(), seconds, kSlack) << list;
    if (*error) EXPECT_TRUE(log.TakeError(error)) << list;
    EXPECT_EQ(log.errors, std::vector<std::string>()) << list;
    // Keeps an error that one row left over from failing the next row too.
    log.errors.clear();
  }
}

TEST_F(SplashTest, APressSkipsOnlyAClickablePictureAndFromTheAlphaItHas) {
  Start(
      R"({"splashes": [{"pic": "ember.jpg", "time": 9, "clickable": 1}, {"pic": "ember.jpg", "time": 2}]})");
  Pass(0.5f);
  Press();
  Pass(0.2f);
  Press();
  // The first press came at an alpha of about 0.5, and the fade out goes on from there. The second
  // press must not start it anew.
  EXPECT_NEAR(Shown("Picture").color.a, 0.2f, 0.1f);
  Pass(1.3f);
  Press();
  // The second picture takes 2 + 2 seconds and ignores the press about one second in, so three
  // remain.
  EXPECT_NEAR(SecondsToMenu(), 3, kSlack);
}

TEST_F(SplashTest, APortalBuildShowsTheLogoOfItsLastFlagFirst) {
  for (const char* logo : {"kvdata/splash2.jpg", "logo/rnw1024.jpg", "logo/LarkspurDeck.jpg"})
    PutPicture(std::string("../") + logo);
  Start(R"({"splashes": [{"pic": "ember.jpg"}]})", "TVN_build=1\nRNW_build=1");
  Pass(1.5f);
  EXPECT_EQ(Shown("PortalLogo").sprite.Name(), "logo/rnw1024.jpg");
  Press();
  // One second for the pressed logo to fade out, then two for the picture without a time.
  EXPECT_NEAR(SecondsToMenu(), 1 + 2, kSlack);

  const std::pair<const char*, float> cases[] = {
      {"TVN_build=1", 6}, {"HWD_build=1", 0}, {"TVN_build=1\nVX_build=1", 0}};
  for (const auto& [settings, seconds] : cases) {
    Start(R"({"splashes": []})", settings);
    EXPECT_NEAR(SecondsToMenu(), seconds, kSlack) << settings;
  }
}

TEST_F(SplashTest, CanBeTurnedOff) {
  ProjectSettings::I().SpashEnabled = false;
  run->LoadFirstScene();
  Frames(2);
  EXPECT_EQ(Scenes::I().CurrentName(), "Menu");
}

}  // namespace
