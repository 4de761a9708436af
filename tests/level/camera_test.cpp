#include "platform/gfx/camera.h"
#include "data/user_data.h"
#include "platform/input/input.h"
#include "platform/input/pointer_dispatcher.h"
#include "playtest/level_player.h"
#include "progress/award_handler.h"
#include "progress/award_targets.h"
#include "support/player_fixture.h"

namespace {

using Kind = InputEvent::Kind;

constexpr int kSteps = 12;

class CameraTest : public PlayerTest {
 protected:
  static const Camera& View() { return *World::I().Find("Camera")->Get<Camera>(); }
  struct Look {
    float size;
    Vec2 position;
    bool operator==(const Look&) const = default;
  };
  static Look Now() { return {View().size, View().Object().Position()}; }

  void Fingers(Kind kind, Vec2 first, Vec2 second) {
    Service<Input>().Post({kind, first, 0});
    Service<Input>().Post({kind, second, 1});
    player.Frames();
  }

  // Two fingers move apart, or together, until they are `spread` times as far apart.
  void Pinch(Vec2 first, Vec2 second, float spread) {
    const Vec2 middle = (first + second) / 2.0f;
    Fingers(Kind::PointerDown, first, second);
    for (int step = 1; step <= kSteps; ++step) {
      const float scale = Lerp(1.0f, spread, static_cast<float>(step) / kSteps);
      Fingers(Kind::PointerMove, middle + (first - middle) * scale, middle + (second - middle) * scale);
    }
    Fingers(Kind::PointerUp, middle + (first - middle) * spread, middle + (second - middle) * spread);
  }

  // A slow drag when the level's clock runs, and a quick flick, both upwards.
  void Swipes(Vec2 at) {
    player.Post({Kind::PointerDown, at, 0});
    player.Pass(0.3f);
    for (int step = 1; step <= kSteps; ++step) player.Post({Kind::PointerMove, at + Vec2(0, 20 * step), 0});
    player.Post({Kind::PointerUp, at + Vec2(0, 20 * kSteps), 0});
    player.Post({Kind::PointerDown, at, 0});
    player.Post({Kind::PointerMove, at + Vec2(0, 200), 0});
    player.Post({Kind::PointerUp, at + Vec2(0, 200), 0});
  }

  // Every gesture, with each finger on the window in the middle of the view, off its buttons.
  void Gestures() {
    Pinch({-330, 0}, {330, 0}, 1.4f);
    Swipes({400, -200});
    player.Post({.kind = Kind::Wheel, .position = {400, 0}, .wheel = 3});
  }

  // Then taps the button, when it only closes the window.
  void ExpectWindowKeepsTheLevelStill(const std::string& button, bool closes = true) {
    player.Reach(button);
    const Look before = Now();
    Gestures();
    if (closes) player.Tap(button);
    // A flick made while the clock stood would glide once it runs again.
    player.Pass(1.5f);
    EXPECT_EQ(Now(), before) << button;
  }
};

TEST_F(CameraTest, FingersOnAWindowLeaveTheLevelAlone) {
  LevelPlayer::Enter(player, 1, UserData::kNormalMode, false);
  ExpectWindowKeepsTheLevelStill("PanelStart/Ok");

  // Nor does a pinch that begins on the interface.
  const Vec2 guideButton = player.Reach("GuideButton");
  Pinch(guideButton, player.Reach("Pause"), 4);
  EXPECT_EQ(View().size, 768);

  // On the level itself they work. The view is left halfway, where a pinch either way would show.
  Pinch({-50, -100}, {50, -100}, 3.5f);
  EXPECT_GT(View().size, 500);
  EXPECT_LT(View().size, 700);
  const Look before = Now();
  Swipes({-300, -200});
  player.Pass(1.5f);
  EXPECT_NE(Now().position, before.position);

  player.Tap("Pause");
  ExpectWindowKeepsTheLevelStill("PanelPause/Continue");
  player.Tap("GuideButton");
  ExpectWindowKeepsTheLevelStill("PanelGuide/Close");

  // The whole level in view again, for the automatic player.
  Pinch({-600, -100}, {600, -100}, 0.05f);
  EXPECT_EQ(Now(), (Look{768, {0, 0}}));
  const std::string award = AwardTargets::GetTargetKeys().front();
  AwardHandler::I().UpdateAward(award, AwardTargets::GetTargets(award).front());
  LevelPlayer(player).Win();
  ExpectWindowKeepsTheLevelStill("PanelGameAward/Ok");
  ExpectWindowKeepsTheLevelStill("PanelFinish/Continue", false);
}

}  // namespace
