/*
 * Drives the map scenes through a scripted player and checks how pins, camera, arrows and scenery
 * answer to saved progress and input. The fixture gets past the one-time windows and writes its
 * level files into a temporary folder that comes before the real data. A test saves progress and
 * enters the map with Open, acts by taps, drags and held arrows, then reads the outcome from
 * MapManager and the scene tree. The scenery tests instantiate small templates inside the open
 * map. An error left in the log fails the test at its end.
 */
#include <fstream>
#include <set>

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "meta/map/map_manager.h"
#include "meta/map/pins.h"
#include "platform/anim/particles.h"
#include "platform/gfx/stage.h"
#include "platform/io/files.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "playtest/player.h"
#include "shell/transition_manager.h"

namespace {

constexpr int kMap = TransitionManager::ID_SCENE_MAP, kBonusMap = TransitionManager::ID_SCENE_MAP_EXTRA;

// A player past the one-time windows, and sixty level files.
class MapTest : public testing::Test {
 protected:
  MapTest() {
    const std::string level = Files::ReadData("Levels/Level20/Level.txt").value();
    // All sixty levels share the text of level 20, so the pins differ by saved progress alone.
    for (int number = 1; number <= 60; ++number) WriteLevel(number, level);
    player.GoToScene(TransitionManager::ID_SCENE_MENU);
    player.Pass(2);
    PlayerProfileManager::I().Settings().SetValue("TutorialsEnabled", false);
    player.GoToScene(kMap);
    player.Tap("PanelGameMode/Normal");
    player.Restart();
  }
  void TearDown() override { EXPECT_EQ(player.log.errors, std::vector<std::string>()); }

  void WriteLevel(int number, const std::string& text) {
    const auto folder = overlay.path / fmt::format("Levels/Level{:02}", number);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the game looks for it.
    std::ofstream(folder / "Level.txt") << text;
  }
  void Open(int passed) {
    // Going through the menu builds the map anew even when it is already open, and the progress
    // has to be saved before that. Calls add up within a test: Open(3) does not take away a level
    // 5 saved earlier.
    player.GoToScene(TransitionManager::ID_SCENE_MENU);
    // Stars go round with the number: levels 1, 2 and 3 get 2, 1 and 3 stars, and level 4 gets 2
    // again.
    for (int number = 1; number <= passed; ++number)
      UserData::I().SaveLevelDump(number, 60, true, 3 - number % 3, 100);
    player.GoToScene(kMap);
    player.Pass(2);
  }
  bool Reaches(int scene) {
    // Waits up to 4 s for the scene, then 2 s more whether it came or not, so that the next step
    // finds it settled. Expecting false therefore costs the full wait.
    const bool reached = player.PassUntil([scene] { return Scenes::I().CurrentIndex() == scene; }, 4);
    player.Pass(2);
    return reached;
  }
  void Hold(const std::string& arrow, float seconds) {
    // The point is taken once, before the press. The arrow may vanish while it is held, and the
    // release still goes to the same place.
    const Vec2 point = player.Reach(arrow);
    player.Post({InputEvent::Kind::PointerDown, point});
    player.Pass(seconds);
    player.Post({InputEvent::Kind::PointerUp, point});
  }

  // The first pins: the stars of a passed one, 'o' for an open one, '-' for a closed one.
  static std::string Pins(int count) {
    std::string states;
    // Takes the pins in the order of Levels(), and count must not be more than there are. A star
    // count becomes a single digit, so two stars read as '2'.
    for (const UILevel* pin : std::span(MapManager::I().Levels()).first(count)) {
      using enum UILevel::UnlockTypes;
      states += pin->UnlockType == Passed    ? static_cast<char>('0' + pin->CountStars)
                : pin->UnlockType == Enabled ? 'o'
                                             : '-';
    }
    return states;
  }
  static float CameraX() { return MapManager::I().CameraTransform().Position().x; }
  static bool Shown(const std::string& path) { return !Player::FindAll(path).empty(); }
  // The object's own origin in screen units, where an x of 0 is the middle of the window. A path
  // that matches nothing throws at at(0).
  static Vec2 PlaceOf(const std::string& path) {
    return Stage::ToScreen(*Player::FindAll(path).at(0)) * Vec2(0);
  }

  // Must stay above player, whose initializer reads its path. Members are destroyed in reverse
  // order, so the folder also outlives the player.
  TemporaryFolder overlay;
  Player player{{.dataFolders = {overlay.path, HEARTHROAD_DATA_DIR}, .language = "en"}};
};

TEST_F(MapTest, PinsOpenInAnUnbrokenChainAndDecorationsFollow) {
  Open(0);
  EXPECT_EQ(Pins(3), "o--");
  EXPECT_FALSE(Shown("Coast/Restored"));

  // Level 5 is passed but level 4 is not: the chain stops at the open pin 4, and pin 5 stays
  // closed in spite of its three stars.
  UserData::I().SaveLevelDump(5, 60, true, 3, 100);
  Open(3);
  EXPECT_EQ(Pins(6), "213o--");
  // Pin 1 has two stars and pin 3 has three, which is what the wings tell apart.
  EXPECT_FALSE(Shown("Pin1/Wings"));
  EXPECT_TRUE(Shown("Pin3/Wings"));
  EXPECT_TRUE(Shown("House/Restored"));
  EXPECT_FALSE(Shown("Beacon/Restored"));
  player.TapAt(PlaceOf("Pin5/Disc"));
  EXPECT_FALSE(Reaches(TransitionManager::ID_SCENE_GAME));
}

TEST_F(MapTest, ADamagedLevelFileClosesItsPinButNotTheMap) {
  // Level 3 was passed too, yet its pin closes and the pins after it close with it, so five passed
  // levels leave two pins with stars. The logged error has to be taken, or TearDown would fail on
  // it.
  WriteLevel(3, "{\"damaged");
  Open(5);
  EXPECT_TRUE(player.log.TakeError("Level03/Level.txt is damaged"));
  EXPECT_EQ(Pins(6), "21----");
  player.Tap("Back");
  EXPECT_TRUE(Reaches(TransitionManager::ID_SCENE_MENU));
}

// The isle of the next pin opens in the middle.
TEST_F(MapTest, TheCameraStepsToANewIsleOnceAndThenStaysWhereItIsLeft) {
  Open(14);
  // With 14 levels passed the next pin is 15, on the marsh that begins at pin 11.
  EXPECT_NEAR(PlaceOf("Marsh").x, 0, 1);
  const float atIsle = CameraX();
  const Vec2 closedPin = PlaceOf("Pin17/Disc");
  // Dragging to the left by 500 moves the camera to the right by 500, also when the finger comes
  // down on a pin. The drag that starts on the Back button must add nothing to it.
  player.Drag(closedPin, closedPin - Vec2(500, 0));
  player.Drag(PlaceOf("Back"), {0, 0});
  EXPECT_NEAR(CameraX(), atIsle + 500, 1);

  // The same progress after a restart brings no new isle, so the place the camera was left at has
  // to come back.
  player.Restart();
  Open(14);
  EXPECT_NEAR(CameraX(), atIsle + 500, 1);
}

// Wherever the camera steps to an isle, in any window, the name of its land is seen whole in the middle.
TEST_F(MapTest, EachLandsNameStandsInTheMiddleWhenItsIsleIsShown) {
  const struct {
    int map, pin;
    const char* land;
  } isles[] = {{kMap, 1, "Coast"},  {kMap, 11, "Marsh"},   {kMap, 21, "Desert"},
               {kMap, 31, "Woods"}, {kMap, 41, "Volcano"}, {kBonusMap, 1, "Isles"}};
  Open(50);
  for (const auto& isle : isles) {
    // The map is entered only when the isle lies on the other one, so the first five isles are
    // checked on one map that lives through all the resizing.
    if (Scenes::I().CurrentIndex() != isle.map) player.GoToScene(isle.map);
    for (const char* size : {"1024x768", "1920x1080", "2560x1080"}) {
      SCOPED_TRACE(fmt::format("{} at {}", isle.land, size));
      player.Resize(size);
      // Sent after the resize, because the place the camera goes to has to suit the new window.
      MapManager::I().MoveCamera(isle.pin);
      player.Frames(2);
      EXPECT_NEAR(PlaceOf(std::string(isle.land) + "/Banner").x, 0, 2);
    }
  }
}

// The isles open from their middle. A window wide enough to show at once all that a 16:9 one scrolls over
// there holds still, with no arrow; one that grows so wide while the camera is off the middle is brought back
// to it.
TEST_F(MapTest, TheIslesOpenFromTheirMiddleAndScrollOnlyWhereTheWindowNeedsIt) {
  Open(50);
  const struct {
    const char* size;
    bool arrows;
  } windows[] = {{"1024x768", true}, {"1920x1080", true}, {"2560x1080", false}};
  for (const auto& window : windows) {
    SCOPED_TRACE(window.size);
    player.Resize(window.size);
    player.GoToScene(kBonusMap);
    player.Pass(2);
    EXPECT_NEAR(PlaceOf("Isles").x, 0, 1);
    EXPECT_EQ(Shown("LeftArrow"), window.arrows);
    EXPECT_EQ(Shown("RightArrow"), window.arrows);
  }
  player.Resize("1920x1080");
  player.Pass(1);
  Hold("RightArrow", 2);
  // The camera going right carries the name left. Without this check the last part could pass with
  // a camera that had not left the middle.
  ASSERT_LT(PlaceOf("Isles").x, -100);
  player.Resize("2560x1080");
  player.Pass(1);
  EXPECT_NEAR(PlaceOf("Isles").x, 0, 1);
  EXPECT_FALSE(Shown("RightArrow"));
}

TEST_F(MapTest, ArrowsScrollWhileHeldAndVanishAtTheEnds) {
  Open(0);
  EXPECT_FALSE(Shown("LeftArrow"));
  // No glide is allowed after the release: a second later the camera must stand at exactly the
  // same x.
  Hold("RightArrow", 0.5f);
  const float released = CameraX();
  player.Pass(1);
  EXPECT_EQ(CameraX(), released);
  // A second to the left is more than the half second to the right, so the camera runs into the
  // end and must stop on it exactly.
  Hold("LeftArrow", 1);
  EXPECT_EQ(CameraX(), MapManager::I().minCameraPosX);
  Hold("RightArrow", 8);
  EXPECT_EQ(CameraX(), MapManager::I().maxCameraPosX);
  EXPECT_FALSE(Shown("RightArrow"));
}

TEST_F(MapTest, AComicsPinReplaysWhatWasSeenUnlessItIsDragged) {
  Open(10);
  EXPECT_FALSE(Shown("Comics2"));
  UserData::I().SetComicsStatus(2, true);
  Open(10);
  // The press begins on the book, but moving 200 units makes it a drag, which must not open the
  // comics. The Tap below looks the book up again, as it may have moved with the map.
  const Vec2 book = player.Reach("Comics2");
  player.Drag(book, book + Vec2(200, 0));
  EXPECT_FALSE(Reaches(TransitionManager::ID_SCENE_COMICS2));
  player.Tap("Comics2");
  ASSERT_TRUE(Reaches(TransitionManager::ID_SCENE_COMICS2));
  player.Tap("Skip");
  player.Tap("Next");
  EXPECT_TRUE(Reaches(kMap));
}

TEST_F(MapTest, TheBonusCampaignOpensAfterLevelFifty) {
  Open(49);
  Hold("RightArrow", 8);
  EXPECT_TRUE(Shown("Campaign/Notice"));
  player.TapAt(PlaceOf("BonusCampaign"));
  EXPECT_FALSE(Reaches(kBonusMap));

  Open(52);
  EXPECT_FALSE(Shown("Campaign/Notice"));
  player.Tap("BonusCampaign");
  ASSERT_TRUE(Reaches(kBonusMap));
  // The bonus map's first pin is level 51. Levels 51 and 52 were saved with 3 and 2 stars, so 53
  // is open and 54 closed.
  EXPECT_EQ(Pins(4), "32o-");
  player.Tap("Back");
  ASSERT_TRUE(Reaches(kMap));
  player.Reach("Pin50/Disc");
}

// A fixed layer keeps its place on the screen even when what it hangs on moves; a far one makes a share of
// the camera's way.
TEST_F(MapTest, BackgroundLayersFollowTheCamera) {
  constexpr float kPower = 50, kShare = kPower * 0.35f * Time::kFixedStep;
  Open(0);
  SceneObject& layers = Template::Define("test/layers", R"({"name": "Layers", "children": [
      {"name": "Fixed", "position": [300, 0], "ParallaxBackground": {"force": true}},
      {"name": "Far", "ParallaxBackground": {"powerParallax": 50}}]})")
                            .Instantiate();
  // Lets the layers take their places before the fixed one's distance from the camera is noted.
  player.Frames(2);
  SceneObject &fixed = *layers.Children().at(0), &far = *layers.Children().at(1);
  const float onScreen = fixed.WorldPosition().x - CameraX();
  for (const float step : {100.0f, 250.0f}) {
    MapManager::I().SlideCamera(CameraX() + step);
    // Shifts the parent by 40 at each step. The fixed layer has to make up for that to hold its
    // distance from the camera.
    layers.SetPosition(layers.Position() + Vec2(40, 0));
    player.Frames(2);
    EXPECT_NEAR(fixed.WorldPosition().x - CameraX(), onScreen, 0.01f);
  }
  // The camera went 100 + 250 = 350 in all. Position is relative to the parent, so the parent's
  // shift of 80 does not count here.
  EXPECT_NEAR(far.Position().x, 350 * kShare, 0.01f);
}

// Clouds come one a frame up to their number, never as thick as they might be, and each that goes is
// replaced; a belt of gulls wraps round to the far side, less its width.
TEST_F(MapTest, CloudsComeAndGoAndGullsWrapRound) {
  constexpr float kThickest = 0.45f;
  Open(0);
  SceneObject& sky = Template::Define("test/sky", R"({"name": "TestSky", "children": [{"name": "TestClouds"}],
      "Map.CloudController": {"cloudTemplatesID": [0], "parent": "TestClouds", "maxCloudsSameTime": 3}})")
                         .Instantiate();
  // A reference to the live list, so later reads see clouds come and go.
  const std::vector<SceneObject*>& clouds = sky.Children().at(0)->Children();
  std::vector<size_t> counts;
  for (int frame = 0; frame < 4; ++frame) {
    player.Frames();
    counts.push_back(clouds.size());
  }
  EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 3}));

  // Kept as bare pointers to be compared with the living ones. A cloud that has gone must not be
  // reached through them.
  const std::set<SceneObject*> first(clouds.begin(), clouds.end());
  float thickest = 0;
  ASSERT_TRUE(player.PassUntil(
      [&] {
        EXPECT_LE(clouds.size(), 3U);
        for (SceneObject* cloud : clouds) thickest = std::max(thickest, cloud->Require<Image>().color.a);
        return std::ranges::any_of(
            first, [&](SceneObject* cloud) { return std::ranges::find(clouds, cloud) == clouds.end(); });
      },
      30));
  EXPECT_FLOAT_EQ(thickest, kThickest);
  // The wait ends in the very frame a cloud goes, which leaves two; its replacement comes a frame
  // later.
  EXPECT_EQ(clouds.size(), 2U);
  player.Frames();
  EXPECT_EQ(clouds.size(), 3U);

  SceneObject& belt = Template::Define("test/belt", R"({"name": "Belt", "children": [
      {"name": "Bird", "position": [-5, 0], "size": [100, 50]}],
      "CloudController": {"clouds": ["Bird"], "moveSpeed": 600, "startX": -2000, "maxX": 0}})")
                          .Instantiate();
  player.Frames();
  const SceneObject& bird = *belt.Children().at(0);
  // The bird starts at -5 and passes maxX 0 within one frame, so it goes back to startX less its
  // width: -2000 - 100 = -2100. With the pivot on its left edge, its right edge then stands at
  // -2000.
  EXPECT_EQ(bird.Position(), Vec2(-2100, 0));
  EXPECT_EQ(bird.Pivot(), Vec2(0, 0.5f));
}

// Two effects of 2 s and 3 s play one after the other, and again after a pause of 10 s.
TEST_F(MapTest, EffectsPlayInRoundsWithAPauseBetween) {
  Open(0);
  const SceneObject& roll = Template::Define("test/roll", R"({"name": "Roll", "children": [
      {"name": "A", "Particles": {"playOnEnable": false, "duration": 2}},
      {"name": "B", "Particles": {"playOnEnable": false, "duration": 3}}],
      "RollOfTheFieldController": {"rollers": ["A", "B"]}})")
                                .Instantiate();
  std::vector<std::string> playing;
  float now = 0;
  // A plays from 0 to 2 s and B from 2 to 5; after the pause A starts again at 15 and B at 17. The
  // moments looked at fall well inside these spans. Pass takes a length of time, so it gets the
  // difference from the moment before.
  for (const float at : {1.0f, 3.0f, 10.0f, 16.0f, 18.0f}) {
    player.Pass(at - std::exchange(now, at));
    std::string states;
    for (const SceneObject* effect : roll.Children())
      states += effect->Require<Particles>().IsPlaying() ? static_cast<char>('A' + states.size()) : '-';
    playing.push_back(states);
  }
  EXPECT_EQ(playing, (std::vector<std::string>{"A-", "-B", "--", "A-", "-B"}));
}

}  // namespace
