/*
 * Checks the opening and closing of a modal window together with the shadow behind it. Each test
 * starts from freshly instantiated windows and lets time pass between calls, since both actions
 * take several frames and may be overtaken by a newer one.
 */
#include "foundation/windows/window_manager.h"
#include "support/game_test.h"

namespace {

class WindowTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    root = &Template::Named("ui/windows").Instantiate();
    window = ZMT_WindowManager::I().GetWindow(kName);
  }

  static constexpr const char* kName = "PanelYesNo";
  SceneObject* root = nullptr;
  ZMT_BaseWindow* window = nullptr;
};

TEST_F(WindowTest, OpensOverItsShadowWhilePausedAndTellsBeforeItIsClosed) {
  // With the time scale at zero, the window can only open if its animation ignores the scale.
  Time::SetScale(0);
  ZMT_WindowManager::I().OpenModal(kName);
  Pass(1);
  EXPECT_EQ(window->State, ZMT_WindowStates::Open);
  const SceneObject& shadow = *root->Find("Shadow");
  // The shadow must be the sibling just before the window, so that it lies directly behind it.
  EXPECT_EQ(shadow.SiblingIndex() + 1, window->Object().SiblingIndex());

  std::optional<ZMT_WindowStates> stateWhenTold;
  ZMT_WindowManager::I().Close(kName, [&] { stateWhenTold = window->State; });
  Pass(1);
  EXPECT_EQ(stateWhenTold, ZMT_WindowStates::Closing);
  EXPECT_FALSE(window->Object().IsActive());
  EXPECT_FALSE(shadow.IsActive());
}

TEST_F(WindowTest, ANewerCallAlwaysWins) {
  ZMT_WindowManager& windows = ZMT_WindowManager::I();
  windows.OpenModal(kName, [] { ADD_FAILURE() << "an abandoned opening finished"; });
  Frames(3);
  // Closes a window that is still opening, then reopens it from the closing callback. The last
  // request has to win, and the callback of the first must never run.
  windows.Close(kName, [&] { windows.OpenModal(kName); });
  Pass(2);
  EXPECT_EQ(window->State, ZMT_WindowStates::Open);
  EXPECT_TRUE(window->Object().IsActive());
  EXPECT_TRUE(root->Find("Shadow")->IsActive());
}

}  // namespace
