/*
 * Plays one looping tune at a time, chosen by toggles. Any toggle change first stops the current
 * tune, then redraws the toggles, and starts a new tune only if the changed toggle is now on. A
 * tune is either waiting in beginning_ or held in currAudioClip, and stopping deals with both.
 */
#include "meta/extras/soundtracks_manager.h"

#include "foundation/sound/audio_manager.h"
#include "platform/anim/tween_components.h"
#include "platform/ui/toggle.h"
#include "shell/audio_wrapper.h"
#include "shell/transition_manager.h"

namespace {
constexpr float kPauseBetweenTracks = 0.1f;
}

void SoundtracksManager::Describe(Fields& fields) {
  FIELDS(tweeners, clips);
  // Gives the array's elements the separate names under which FIELDS lists them.
  auto& [toggleTrack01, toggleTrack02, toggleTrack03, toggleTrack04, toggleTrack05, toggleTrack06] =
      toggleTracks;
  FIELDS(toggleTrack01, toggleTrack02, toggleTrack03, toggleTrack04, toggleTrack05, toggleTrack06);
  ACTION(OnToggle_Track01);
  ACTION(OnToggle_Track02);
  ACTION(OnToggle_Track03);
  ACTION(OnToggle_Track04);
  ACTION(OnToggle_Track05);
  ACTION(OnToggle_Track06);
  ACTION(OnBtn_Back);
}

void SoundtracksManager::OnToggle(size_t index) {
  StopCurrentAudioClip();
  UpdateToggles();
  if (toggleTracks[index]->IsOn()) PlayNewAudioTrack(index);
}

void SoundtracksManager::OnBtn_Back() {
  Entrance::Reverse(tweeners);
  StopCurrentAudioClip();
  TransitionManager::I().LoadMenu();
}

void SoundtracksManager::UpdateToggles() {
  for (const Toggle* toggle : toggleTracks) {
    // The target graphic is shown only while its toggle is off.
    if (toggle->targetGraphic) toggle->targetGraphic->SetEnabled(!toggle->IsOn());
  }
}

void SoundtracksManager::StopCurrentAudioClip() {
  beginning_.Stop();
  // When no tune has begun there is nothing to stop, and the wrapper's music is left as it is.
  if (!currAudioClip) return;
  AudioManager::I().StopSound(std::exchange(currAudioClip, {}), 0);
  AudioWrapper::I().StopOtherMusic("", AudioWrapper::kMusicFade);
}

void SoundtracksManager::PlayNewAudioTrack(size_t index) {
  StopCurrentAudioClip();
  beginning_ = StartRoutine(IE_PlayNewAudioTrack(clips.at(index)));
}

Routine SoundtracksManager::IE_PlayNewAudioTrack(AudioClip clip) {
  co_await Seconds(kPauseBetweenTracks);
  AudioWrapper::I().StopOtherMusic("", AudioWrapper::kMusicFade);
  // Set only after the pause, so a tune called off before then leaves no clip to stop.
  currAudioClip = clip;
  AudioManager::I().PlaySound(clip, AudioManager::TypesAudioSource::Music, true);
}
