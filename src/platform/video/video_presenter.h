#pragma once

#include "platform/ui/slider.h"
#include "platform/video/video_player.h"

// The controls of a video. It keeps them true to the player in every frame.
class VideoPresenter : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnLateUpdate() override;

  void TogglePlayPause() { player_->TogglePlayPause(); }

 private:
  VideoPlayer* player_ = nullptr;
  Image* icon_ = nullptr;
  Sprite playIcon_, pauseIcon_;
  // Shown while the video is ready and stands still.
  SceneObject* invitation_ = nullptr;
  Slider* progress_ = nullptr;
  Slider* volume_ = nullptr;
  // The sliders are being moved to match the player, not by a hand.
  bool following_ = false;
};
