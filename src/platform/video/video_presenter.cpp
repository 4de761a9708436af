/*
 * Ties two sliders, an icon and an invitation to one player: a hand on a slider changes the
 * player, and each late update copies the player's state back.
 */
#include "platform/video/video_presenter.h"

void VideoPresenter::Describe(Fields& fields) {
  FIELDS(player_, icon_, playIcon_, pauseIcon_, invitation_, progress_, volume_);
  ACTION(TogglePlayPause);
}

void VideoPresenter::OnCreate() {
  volume_->onValueChanged.Subscribe(this, [this](float value) { player_->volume = value; });
  progress_->onValueChanged.Subscribe(this, [this](float share) {
    if (!following_) player_->Seek(share * player_->Duration());
  });
}

void VideoPresenter::OnLateUpdate() {
  icon_->sprite = player_->IsPlaying() ? pauseIcon_ : playIcon_;
  invitation_->SetActive(player_->IsPrepared() && !player_->IsPlaying());
  // Without this, following the playback would itself seek the player.
  following_ = true;
  progress_->SetValue(player_->Duration() > 0 ? player_->PlaybackTime() / player_->Duration() : 0);
  volume_->SetValue(player_->volume);
  following_ = false;
}
