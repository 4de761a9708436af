/*
 * Plays each sound through an entry of m_sounds, which joins a channel to its kind and its fade.
 * Start fills an entry, StopSound gives it a fade, and OnUpdate lowers the volume until Stop ends
 * it. OnUpdate also drops finished entries, so fades and cleanup depend on it running.
 */
#include "foundation/sound/audio_manager.h"

#include <algorithm>

namespace {

bool Found(const AudioClip& clip) {
  if (!clip) Log::Warning("Sound not found.");
  return static_cast<bool>(clip);
}

}  // namespace

void AudioManager::Describe(Fields& fields) {
  fields.Action("OnVolumeSoundsChanged", this, &AudioManager::SetVolumeSounds);
  fields.Action("OnVolumeMusicChanged", this, &AudioManager::SetVolumeMusic);
  ACTION(OnMuteAudioChanged);
}

void AudioManager::OnUpdate() {
  for (Entry& sound : m_sounds) {
    if (sound.fadeLength <= 0) continue;
    // Falls from 1 to 0 over the fade. With a fadeLength of 2 and silentAt at 10, the time 9 gives
    // 0.5, half the volume of its kind.
    const float left = static_cast<float>(sound.silentAt - Time::Now()) / sound.fadeLength;
    sound.source.volume = VolumeOf(sound.type) * left;
    if (left <= 0) Stop(sound);
  }
  // A loop keeps its channel for the next time.
  m_sounds.remove_if(
      [](const Entry& sound) { return !sound.source.loop && HasFinishedPlaying(sound.source); });
}

void AudioManager::SetVolume(float volume) { Audio::I().masterVolume = m_volume = Clamp01(volume); }

void AudioManager::SetVolumeSounds(float volume) {
  m_volumeSounds = Clamp01(volume);
  UpdateVolumes();
}

void AudioManager::SetVolumeMusic(float volume) {
  m_volumeMusic = Clamp01(volume);
  UpdateVolumes();
}

void AudioManager::DoInit(float volumeMusic, float volumeSounds, bool mute) {
  SetVolume(mute ? 0 : 1);
  SetVolumeMusic(volumeMusic);
  SetVolumeSounds(volumeSounds);
}

bool AudioManager::PlaySound(const AudioClip& clip, TypesAudioSource type, bool doLoop) {
  return Start(clip, type, doLoop) != nullptr;
}

bool AudioManager::PlaySound(const std::string& path, TypesAudioSource type, bool doLoop) {
  if (const AudioClip clip = AudioClip::Find(path)) return PlaySound(clip, type, doLoop);
  Log::Warning("Звук '{}' не найден.", path);
  return false;
}

bool AudioManager::PlaySound(const AudioClip& clip, float volume, float pitch, Vec2 /*position*/) {
  AudioChannel* channel = Start(clip, TypesAudioSource::Sfx, false);
  if (!channel) return false;
  // Start has just set the volume of effects, so this scales it: 0.5 for effects and 0.5 here give
  // 0.25. A reused channel is set afresh first, so factors don't pile up.
  channel->volume *= volume;
  channel->pitch = pitch;
  return true;
}

bool AudioManager::StopSound(const AudioClip& clip, float time) {
  if (!Found(clip)) return false;
  for (Entry& sound : m_sounds) {
    if (sound.source.Clip() != clip || !sound.source.IsPlaying()) continue;
    const float remaining = clip.Length() - sound.source.PlaybackTime();
    // A one-shot that would end before the fade does gets a shorter one, which is over a frame
    // before the clip is. With 0.5 seconds left, a `time` of 2 and a frame of 0.02, it fades over
    // 0.48.
    sound.fadeLength = !sound.source.loop && remaining < time ? remaining - Time::Delta() : time;
    sound.silentAt = Time::Now() + sound.fadeLength;
    // Reached for a `time` of 0, and for a one-shot with no more than a frame left. OnUpdate skips
    // entries without a fade length, so the stop has to happen here.
    if (sound.fadeLength <= 0) Stop(sound);
  }
  return true;
}

bool AudioManager::StopSound(const std::string& path, float time) {
  if (const AudioClip clip = AudioClip::Find(path)) StopSound(clip, time);
  return true;
}

bool AudioManager::IsPlaying(const AudioClip& clip) const {
  // Being listed is not enough, as a stopped loop stays in the list.
  return std::ranges::any_of(
      m_sounds, [&](const Entry& sound) { return sound.source.Clip() == clip && sound.source.IsPlaying(); });
}

bool AudioManager::KeepPlaying(const AudioClip& clip) {
  bool playing = false;
  for (Entry& sound : m_sounds) {
    if (sound.source.Clip() != clip || !sound.source.IsPlaying()) continue;
    playing = true;
    // Takes the entry out of the fading done by OnUpdate, which would otherwise lower the volume
    // again.
    sound.fadeLength = 0;
    sound.source.volume = VolumeOf(sound.type);
  }
  return playing;
}

bool AudioManager::HasFinishedPlaying(const AudioChannel& source) {
  return !source.Clip() || (!source.IsPlaying() && source.PlaybackTime() == 0);
}

void AudioManager::PlayOnlyPackMusic(int currentLevelIndex) {
  // Ten levels share a tune and six tunes take turns: levels 0 to 9 give music_game_01, 50 to 59
  // give music_game_06, and 60 starts again at music_game_01.
  const std::string wanted = fmt::format("music_game_{:02}", currentLevelIndex / 10 % 6 + 1);
  Log::Info("Current level index: {}", currentLevelIndex);
  Log::Info("NEED MUSIC: {}", wanted);
  // Goes by the clip's name and not by the entry's type. The wanted tune is left as it is, and
  // isn't started if it is absent.
  m_sounds.remove_if([&](const Entry& sound) {
    const std::string name = sound.source.Clip().Name();
    return name.starts_with("music") && name != wanted;
  });
}

float AudioManager::VolumeOf(TypesAudioSource type) const {
  return type == TypesAudioSource::Music ? m_volumeMusic : m_volumeSounds;
}

void AudioManager::UpdateVolumes() {
  for (Entry& sound : m_sounds) sound.source.volume = VolumeOf(sound.type);
}

AudioChannel* AudioManager::Start(const AudioClip& clip, TypesAudioSource type, bool doLoop) {
  if (!Found(clip)) return nullptr;
  // An idle entry of the same clip is used again, such as a stopped loop. One that is still
  // playing is passed over, so the clip sounds twice.
  const auto idle = std::ranges::find_if(
      m_sounds, [&](const Entry& sound) { return sound.source.Clip() == clip && !sound.source.IsPlaying(); });
  // The list doesn't move its entries as it grows, so the pointer returned below holds until its
  // entry is removed.
  Entry& sound = idle == m_sounds.end() ? m_sounds.emplace_back() : *idle;
  sound.type = type;
  sound.fadeLength = 0;
  sound.source.SetClip(clip);
  sound.source.volume = VolumeOf(type);
  sound.source.pitch = 1;
  sound.source.loop = doLoop;
  sound.source.Play();
  return &sound.source;
}

void AudioManager::Stop(Entry& sound) const {
  sound.source.Stop();
  // Undoes what the fade did to the volume, so an entry that stays listed is back at the level of
  // its kind.
  sound.source.volume = VolumeOf(sound.type);
  sound.fadeLength = 0;
}
