/*
 * Plays effects by name and picks the music for each scene. HandleScene runs at the start and
 * after each scene load; it first updates _currentLevelIndex, then starts the playlist, plays the
 * menu theme, or fades the music out. The playlist is one routine, held in ieGameMusic, which
 * watches _currentLevelIndex and changes tunes by itself.
 */
#include "shell/audio_wrapper.h"

#include <algorithm>

#include "foundation/sound/audio_manager.h"
#include "platform/scene/scenes.h"
#include "shell/transition_manager.h"

namespace {

using enum AudioManager::TypesAudioSource;

constexpr int kLevelsPerTune = 10;
// Keeps a tune that cannot be played from being tried every frame.
constexpr float kRetryDelay = 0.5f;

AudioClip MusicNamed(const std::string& name) { return AudioClip::Find("Music/" + name); }
AudioClip SfxNamed(const std::string& name) { return AudioClip::Find("Sfx/" + name); }

// Whether there is such a clip to play. A missing one is named in the warning.
bool Found(const AudioClip& clip, std::string_view folder, const std::string& name) {
  if (!clip) Log::Warning("Sound not found. {}/{}", folder, name);
  return static_cast<bool>(clip);
}

// In the background the system may have stopped a tune that is not over.
bool GoesOn(const AudioClip& clip) {
  return AudioManager::I().IsPlaying(clip) || Engine::I().IsInBackground();
}

bool HasMenuMusic(int scene) {
  using Scene = TransitionManager;
  // Both ranges include their ends and rely on the numeric order of the scene ids.
  return (scene >= Scene::ID_SCENE_COMICS1 && scene <= Scene::ID_SCENE_COMICS7) ||
         (scene >= Scene::ID_SCENE_MENU && scene <= Scene::ID_SCENE_SLOTS);
}

}  // namespace

void AudioWrapper::Describe(Fields& fields) {
  FIELDS(data);
  // The cast picks one of the two overloads, as the bare name would be ambiguous.
  fields.Action("PlaySfx", this,
                static_cast<void (AudioWrapper::*)(const std::string&)>(&AudioWrapper::PlaySfx));
}

void AudioWrapper::OnStart() {
  HandleScene(TransitionManager::GetIDCurrentScene());
  Scenes::I().OnLoaded.Subscribe(this, &AudioWrapper::HandleScene);
  Log::Info("Audio started");
}

void AudioWrapper::PlaySfx(const std::string& sfxName) {
  if (const AudioClip clip = SfxNamed(sfxName); Found(clip, "Sfx", sfxName))
    AudioManager::I().PlaySound(clip, Sfx, false);
}

void AudioWrapper::PlaySfx(const std::string& sfxName, float volume, float pitch, Vec2 position) {
  if (const AudioClip clip = SfxNamed(sfxName); Found(clip, "Sfx", sfxName))
    AudioManager::I().PlaySound(clip, volume, pitch, position);
}

void AudioWrapper::PlaySimpleMusic(const std::string& musicName, bool loop) {
  // This also ends the playlist, which would otherwise go on choosing tunes of its own.
  StopOtherMusic(musicName, kMusicFade);
  const AudioClip clip = MusicNamed(musicName);
  if (!Found(clip, "Music", musicName)) return;
  // One that is fading out plays on, rather than going silent.
  if (!AudioManager::I().KeepPlaying(clip)) AudioManager::I().PlaySound(clip, Music, loop);
}

void AudioWrapper::PlayMusicPlaylist(const Names& playlist) {
  // From one level to the next the routine runs on, so its tune is not started afresh.
  if (ieGameMusic.IsRunning()) return;
  StopOtherMusic(playlist, kMusicFade);
  ieGameMusic = StartRoutine(Playlist());
}

void AudioWrapper::StopOtherMusic(const Names& exceptions, float time) {
  ieGameMusic.Stop();
  // Only tunes in listMusic can be stopped here, so a new tune must be entered there too.
  for (const std::string& name : listMusic) {
    const AudioClip clip = MusicNamed(name);
    if (clip && std::ranges::find(exceptions, name) == exceptions.end())
      AudioManager::I().StopSound(clip, time);
  }
}

Routine AudioWrapper::WaitMusicPlaying(AudioClip clip) {
  while (GoesOn(clip)) co_await NextFrame();
}

void AudioWrapper::HandleScene(int id) {
  CheckCurrentLevel();
  // The music is left alone while the loader is shown.
  if (id == TransitionManager::ID_SCENE_LOADER) return;
  if (id == TransitionManager::ID_SCENE_GAME) {
    PlayLevelMusic();
  } else if (HasMenuMusic(id)) {
    PlaySimpleMusic("music_main_menu", true);
  } else {
    StopOtherMusic("", kMusicFade);
  }
}

void AudioWrapper::CheckCurrentLevel() {
  const bool inLevel = TransitionManager::GetIDCurrentScene() == TransitionManager::ID_SCENE_GAME;
  // A target below 1 counts as 1, because 0 stands for being outside a level.
  _currentLevelIndex = inLevel ? std::max(TransitionManager::I().TargetLevel, 1) : 0;
}

std::string AudioWrapper::GetNextMusic() const {
  // Levels 1 to 10 give index 0 and levels 11 to 20 index 1. Level 81 gives 8, which wraps round
  // to 0 with eight names.
  return gameMusic[static_cast<size_t>((_currentLevelIndex - 1) / kLevelsPerTune) % gameMusic.size()];
}

Routine AudioWrapper::Playlist() {
  for (;;) {
    co_await Until([this] { return _currentLevelIndex != 0; });
    const std::string track = GetNextMusic();
    const AudioClip clip = MusicNamed(track);
    if (Found(clip, "Music", track)) AudioManager::I().PlaySound(clip, Music, true);
    // The loop after this pause keeps the tune while the index is 0, and so through the loader
    // between two levels. From level 60 to 61 the name stays the same, and the tune plays on.
    co_await Seconds(kRetryDelay);
    while (GoesOn(clip) && (_currentLevelIndex == 0 || track == GetNextMusic())) co_await NextFrame();
    if (clip) AudioManager::I().StopSound(clip, kMusicFade);
  }
}
