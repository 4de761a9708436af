#pragma once

#include <array>

#include "meta/entrance.h"
#include "platform/audio/audio.h"

class Toggle;

// The soundtrack player: each toggle loops its tune while it is on.
class SoundtracksManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(Entrance::Play(tweeners)); }

  void OnToggle_Track01() { OnToggle(0); }
  void OnToggle_Track02() { OnToggle(1); }
  void OnToggle_Track03() { OnToggle(2); }
  void OnToggle_Track04() { OnToggle(3); }
  void OnToggle_Track05() { OnToggle(4); }
  void OnToggle_Track06() { OnToggle(5); }
  void OnBtn_Back();

  void UpdateToggles();
  // Also calls off a tune that is about to begin.
  void StopCurrentAudioClip();
  void PlayNewAudioTrack(size_t index);

 private:
  static constexpr size_t kTracks = 6;

  void OnToggle(size_t index);
  Routine IE_PlayNewAudioTrack(AudioClip clip);

  Entrance::Tweeners tweeners;
  std::array<Toggle*, kTracks> toggleTracks{};
  std::array<AudioClip, kTracks> clips;
  AudioClip currAudioClip;
  RoutineHandle beginning_;
};
