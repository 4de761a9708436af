#pragma once

#include "guides/video_guides_controller.h"
#include "services/publisher_links.h"

// The video guide's button: opens the local video, or else the level's web page and the pause window. With
// neither a video nor an address to offer, it hides.
class SwitchGuideMode : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  Event<> OnOpenLinkGuide;

 private:
  void OnClick();

  VideoGuidesController* _guide = nullptr;
  Button* _button = nullptr;
};

// Opens the running level's walkthrough page when the guide button beside it asks for that.
class TutorialLinkButton : public LinkButton {
 public:
  void Describe(Fields& fields) override { FIELDS(_number); }
  void OnCreate() override;
  void UpdateLevelNumber();

 private:
  int _number = 0;
};
