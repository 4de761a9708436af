#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/audio/audio.h"

// The tunes that belong together in a build.
struct AudioConfig {
  void Describe(Fields& fields) { FIELDS(packsMusic); }

  std::vector<AudioClip> packsMusic;
};

// Plays effects and music by name, and chooses the music of each scene: one tune for each ten levels, and
// the menu theme elsewhere.
class AudioWrapper : public GlobalSingletonBehaviour<AudioWrapper> {
 public:
  using Names = std::vector<std::string>;

  // How long music takes to give way to other music.
  static constexpr float kMusicFade = 0.1f;

  void Describe(Fields& fields) override;
  void OnStart() override;

  void PlaySfx(const std::string& sfxName);
  void PlaySfx(const std::string& sfxName, float volume, float pitch, Vec2 position);

  // Stops all other music. A tune that is playing already goes on, at its full volume even if it was fading
  // out.
  void PlaySimpleMusic(const std::string& musicName, bool loop);
  void PlayMusicPlaylist(const Names& playlist);
  void PlayLevelMusic() { PlayMusicPlaylist(gameMusic); }
  // Ends the playlist, and fades out every tune but those named.
  void StopOtherMusic(const std::string& exception, float time) { StopOtherMusic(Names{exception}, time); }
  void StopOtherMusic(const Names& exceptions, float time);
  // Waits while the clip plays or the game is in the background.
  Routine WaitMusicPlaying(AudioClip clip);

  void HandleScene(int id);
  // The tune of the level in play.
  std::string GetNextMusic() const;

 private:
  void CheckCurrentLevel();
  Routine Playlist();

  const Names gameMusic = {"music_game_01", "music_game_02", "music_game_03", "music_game_04",
                           "music_game_05", "music_game_06", "music_game_06", "music_game_06"};
  const Names listMusic = {"music_game_01", "music_game_02",   "music_game_03",
                           "music_game_04", "music_game_05",   "music_game_06",
                           "music_comics",  "music_main_menu", "level_finish"};
  AudioConfig data;
  RoutineHandle ieGameMusic;
  // 0 outside a level.
  int _currentLevelIndex = 0;
};
