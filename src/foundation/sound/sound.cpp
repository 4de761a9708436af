/*
 * Plays one clip on one channel and learns of its end by polling: Play sets awaitingEnd_, and the
 * first update that finds the channel silent clears it and raises the events. An immediate Stop,
 * Pause and OnDisable clear the flag themselves, so the silence they cause does not count as a
 * natural end.
 */
#include "foundation/sound/sound.h"

void SoundBase::Describe(Fields& fields) {
  FIELDS(clip_, Name, GroupName, DoLoop, OnFinishStep, OnFinishAll);
  fields.Field("Volume", m_volume);
  ACTION(Play);
  ACTION(Stop);
  ACTION(Pause);
  ACTION(Restart);
}

void SoundBase::OnCreate() {
  if (!clip_) Log::Error("Audio Source.");
  m_audioSource.SetClip(clip_);
  SetVolume(m_volume);
}

void SoundBase::OnUpdate() {
  if (!awaitingEnd_ || IsPlaying() || Audio::I().paused) return;
  // Cleared before the handlers run, so a Play called from one of them stays awaited.
  awaitingEnd_ = false;
  OnFinishStep();
  if (DoLoop) {
    Play();
  } else {
    OnFinishAll();
  }
}

void SoundBase::OnDisable() {
  awaitingEnd_ = false;
  m_audioSource.Stop();
}

bool SoundBase::Play() {
  fade_.Stop();
  // A fade that was called off leaves the channel lowered.
  m_audioSource.volume = m_volume;
  m_audioSource.Play();
  awaitingEnd_ = true;
  return true;
}

bool SoundBase::Stop(float time) {
  if (!IsPlaying()) return false;
  if (time > 0) {
    fade_.Stop();
    fade_ = StartRoutine(SoundFadeOut(time));
  } else {
    awaitingEnd_ = false;
    m_audioSource.Stop();
    OnFinishAll();
  }
  return true;
}

bool SoundBase::Pause() {
  if (Audio::I().paused) return false;
  awaitingEnd_ = false;
  m_audioSource.Pause();
  return true;
}

bool SoundBase::Restart() {
  m_audioSource.Stop();
  return Play();
}

Routine SoundBase::SoundFadeOut(float timeDelay) {
  const double silentAt = Time::Now() + timeDelay;
  while (Time::Now() < silentAt && IsPlaying()) {
    // With `timeDelay` 2 and half a second left, the channel plays at a quarter of m_volume.
    m_audioSource.volume = m_volume * static_cast<float>(silentAt - Time::Now()) / timeDelay;
    co_await NextFrame();
  }
  Stop(0);
  m_audioSource.volume = m_volume;
}
