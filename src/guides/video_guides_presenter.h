#pragma once

#include "guides/guide_window.h"
#include "guides/video_guides_controller.h"
#include "platform/ui/button.h"

class LocalizationItem;

// Gives the video guide's window the look that suits the state of its video.
class VideoGuidesPresenter : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override { _controller->TryLoadLocalVideo(); }

 private:
  void ShowView(bool started);
  void ShowButton(Button& button, const SelectionLooks& looks, bool selected) const;

  // With tabs a button is the tab and its first child shows the selection; without, the button itself does.
  bool _useTabs = false;
  bool _disableButtons = false;
  SelectionLooks _showLooks, _hideLooks, _tabLooks;
  SceneObject* _youtubeCanvas = nullptr;
  Button* _showButton = nullptr;
  Button* _hideButton = nullptr;
  Button* _youtubeIconButton = nullptr;
  SceneObject* _loadingPanel = nullptr;
  // Says, while no video plays, whether the level has one.
  LocalizationItem* _stoppedCaption = nullptr;
  std::string _stoppedText, _missingText;
  // Where the video stands when it is shown.
  SceneObject* _position = nullptr;
  VideoGuidesController* _controller = nullptr;
};

// Marks the object that shows a guide's video; the video player on it does the work.
class VideoPlayerController : public Component {};

// A marker that does nothing.
class Test : public Component {};
