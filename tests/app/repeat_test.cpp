/*
 * Plays a short visit to the menu and its settings three times, twice from one seed, and compares
 * the frame number, the random state and a hash of the picture.
 */
#include "platform/gfx/stage.h"
#include "platform/scene/random.h"
#include "playtest/player.h"
#include "shell/transition_manager.h"

namespace {

TEST(RepeatTest, OneSeedGivesTheSameStateAndPicture) {
  const auto play = [](uint64_t seed, float seconds) {
    Player player({.dataFolders = {HEARTHROAD_DATA_DIR}, .seed = seed, .language = "en"});
    player.GoToScene(TransitionManager::ID_SCENE_MENU);
    player.Pass(seconds);
    player.Tap("Settings");
    player.Pass(0.1f);
    player.ExpectCleanLog();
    return std::tuple(Time::FrameNumber(), Random::Bits(), std::hash<std::string>()(Stage::I().CapturePng()));
  };
  const auto first = play(7, 2);
  EXPECT_EQ(play(7, 2), first);
  // The longer run also ends on another frame, so only the random state and picture are compared.
  const auto other = play(8, 2.5f);
  EXPECT_NE(std::get<1>(other), std::get<1>(first));
  EXPECT_NE(std::get<2>(other), std::get<2>(first));
}

}  // namespace
