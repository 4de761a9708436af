/*
 * Runs the parts shared by the menu and the level, such as settings, scene changes, music, saving
 * and language, in scenes that hold little else. SetUp writes those scenes as data, and Start
 * restarts the game and loads the menu. A test that changes a data file or the device's language
 * calls Start again to see the effect. Waits run through Pass, which moves the fades and the
 * loader along.
 */
#include "data/saves/player_profile_manager.h"
#include "data/text/localization_manager.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/sound/sound.h"
#include "foundation/windows/window_manager.h"
#include "platform/gfx/display.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "shell/audio_wrapper.h"
#include "shell/languages/editions_localization_manager.h"
#include "shell/project_settings.h"
#include "shell/settings/panel_settings.h"
#include "shell/transition_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// The menu and the level are bare scenes here, with nothing but the shell in them.
class Shell : public GameTest {
 protected:
  static constexpr int kMenu = TransitionManager::ID_SCENE_MENU, kLevel = TransitionManager::ID_SCENE_GAME;
  static constexpr int kLoader = TransitionManager::ID_SCENE_LOADER;

  void SetUp() override {
    for (const std::string file : {"10_menu.json", "12_level.json"}) {
      // Both files get the same content, so whatever differs between menu and level comes from the
      // shell and not from the scene.
      PutData("Scenes/" + file, R"({"name": "Bare", "objects": [{"template": "services"},
        {"template": "ui/languages"}, {"template": "ui/windows", "children": [{"template": "ui/panel_settings"}]}, {"template": "ui/fader"},
        {"name": "Click", "Sound": {"clip": "Sfx/buttonclick", "DoLoop": true}}]})");
    }
    Start();
  }
  void Start() {
    Restart();
    Scenes::I().Load(kMenu);
    Pass(1);
  }
  static bool Plays(const std::string& tune) { return AudioManager::I().IsPlaying("Music/" + tune); }
};

TEST_F(Shell, BuildSettingsSkipWhatIsNotANumber) {
  PutData("settings.txt", "launch_type=7\r\ntrophies\r\ncheats = 1\r\ncopyright = (c) a=b \r\nVX_build=x\n");
  Start();
  const ProjectSettings& settings = ProjectSettings::I();
  EXPECT_TRUE(settings.isInit && settings.isTrophiesEnabled && settings.isCheatEnabled);
  EXPECT_FALSE(settings.isVX_build);
  EXPECT_EQ(settings.copyright, "(c) a=b");
}

TEST_F(Shell, TheLastSceneAskedForIsReachedByWayOfTheLoader) {
  std::vector<int> visited;
  Scenes::I().OnLoaded.Subscribe(&TransitionManager::I(), [&](int index) { visited.push_back(index); });
  TransitionManager::I().LoadMenu();
  // Asked for before the menu's change has happened, so the menu is dropped and the loader leads
  // straight to the level.
  TransitionManager::I().LoadLevel(3, false);
  // The change has to finish although game time stands still, and it sets the scale back to 1.
  Time::SetScale(0);
  Pass(10);
  EXPECT_THAT(visited, ElementsAre(kLoader, kLevel));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Shell, ANewLandsTuneReplacesTheOldOne) {
  // The second row relies on the first: the tune of level 10 is the one that level 11 replaces.
  for (const auto& [level, tune, before] :
       {std::tuple{10, "music_game_01", "music_main_menu"}, {11, "music_game_02", "music_game_01"}}) {
    ASSERT_TRUE(Plays(before));
    TransitionManager::I().LoadLevel(level, false);
    Pass(10);
    EXPECT_TRUE(Plays(tune));
    EXPECT_FALSE(Plays(before));
  }
}

TEST_F(Shell, ATuneAskedForWhileItFadesOutPlaysOnAtItsFullVolume) {
  const auto menuTune = [] {
    for (const AudioChannel* channel : Audio::I().Channels()) {
      if (channel->IsPlaying() && channel->Clip().Name() == "music_main_menu") return channel;
    }
    // The cast is needed because both returns of the lambda must have the same type for it to be
    // deduced.
    return static_cast<const AudioChannel*>(nullptr);
  };
  ASSERT_TRUE(menuTune());
  AudioWrapper::I().StopOtherMusic("", AudioWrapper::kMusicFade);
  // Stops halfway through the fade, when the tune still plays but more quietly.
  Pass(AudioWrapper::kMusicFade / 2);
  AudioWrapper::I().PlaySimpleMusic("music_main_menu", true);
  Pass(1);
  // Looked up afresh, since the tune may by now play on another channel.
  ASSERT_TRUE(menuTune());
  EXPECT_FLOAT_EQ(menuTune()->volume, AudioManager::I().VolumeMusic());
}

TEST_F(Shell, ALoopingSoundEndsOnlyWhenStopped) {
  Sound& sound = *World::I().FindFirst<Sound>();
  int steps = 0, ends = 0;
  sound.OnFinishStep.Subscribe(&sound, [&] { ++steps; });
  sound.OnFinishAll.Subscribe(&sound, [&] { ++ends; });
  sound.Play();
  // Two finished rounds show that the sound repeats. A round counts as a step, while the end is
  // told once, when Stop is called.
  ASSERT_TRUE(PassUntil([&] { return steps == 2; }));
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(sound.Stop(0));
  EXPECT_EQ(ends, 1);
}

TEST_F(Shell, AFailedSaveOfTheSettingsIsAnError) {
  std::filesystem::remove_all(options.saveFolder);
  std::ofstream(options.saveFolder) << "a file is in the folder's place";
  ZMT_WindowManager::I().Panel<PanelSettings>().Ok();
  EXPECT_TRUE(log.TakeError("The settings could not be saved"));
  // Takes the file away again, so that the folder's place is free after the test.
  std::filesystem::remove(options.saveFolder);
}

TEST_F(Shell, AFirstStartSpeaksTheDevicesLanguageAndAChoiceOutlastsIt) {
  for (const std::string code : {"en", "fr", "de", "ru", "nl", "pl", "cs", "es"}) {
    // Ends the old run before its save folder is deleted, so that it can't write a language into
    // the emptied one.
    run.reset();
    std::filesystem::remove_all(options.saveFolder);
    // Spanish gets no texts and must fall back to English, whose file the first round wrote. That
    // is why "en" comes first and "es" last.
    if (code != "es") PutData("Localization_" + code + "/localization.csv", "code," + code);
    options.language = code;
    Start();
    EXPECT_EQ(LocalizationManager::GetLocalizedString("code"), code == "es" ? "en" : code);
  }
  auto& languages = EditionsLocalizationManager::Find();
  languages.SetLocale(*std::ranges::find(languages.LocalizationGroups(), "cs", &LocalizationGroup::Locale));
  // The save folder is kept this time and the device still says "es", so "cs" can come from
  // nowhere but the saved choice.
  Start();
  EXPECT_EQ(LocalizationManager::GetLocalizedString("code"), "cs");
}

}  // namespace
