#pragma once

#include "guides/guide_files.h"
#include "guides/guide_window.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"

// The button of one page of the guide.
class GuideNavButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(int number);
  void OnClick() { OnClicked(number_); }
  int Number() const { return number_; }

  Event<int> OnClicked;

 private:
  Text* numberText = nullptr;
  int number_ = 0;
};

// The picture guide: a page at a time, or the level's video in its place. The level is paused while it is
// open.
class PanelGuide : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;

  // `baseContext` runs the panel's routines.
  void Init(Component& baseContext, GuideRoot root, int level);
  bool HasPages() const { return !guideRoot.GuideItems.empty(); }
  void Open();
  void OnButtonCloseClicked();

  int Index() const { return index; }
  void SetIndex(int page);
  void Reset() { SetIndex(0); }
  void OnNavButtonClicked(int number) { SetIndex(number - 1); }
  void UpdatePanel();

  void OpenImageView();
  void OpenVideoView();
  // The video of the level's folder, the stream that the page names, and the level's web page.
  void LoadLocalVideo();
  void LoadYoutubeVideo();
  void OpenYoutubeVideo();

 private:
  const GuideItem& Page() const { return guideRoot.GuideItems.at(static_cast<size_t>(index)); }
  void ShowView(bool video);
  void HideViewButtons();
  void StopLoading();
  Routine ParkAfterSetUp();
  Routine Opening();
  Routine LoadingLocalVideo();
  Routine Streaming();
  Routine PrepareStream();

  Template guideNavButtonTemplate;
  SceneObject* guideNavButtonContainer = nullptr;
  RawImage* image = nullptr;
  Text* text = nullptr;
  // All that belongs to one view.
  SceneObject* _imageView = nullptr;
  SceneObject* _youtubeCanvas = nullptr;
  VideoPlayer* _videoController = nullptr;
  Button* _selectImageViewButton = nullptr;
  Button* _selectVideoViewButton = nullptr;
  SelectionLooks _imageViewLooks, _videoViewLooks;
  SceneObject* _noConnectionPanel = nullptr;
  SceneObject* _loadingPanel = nullptr;
  // Each shows only when there is something for it to open.
  SceneObject* _localVideoButton = nullptr;
  SceneObject* _streamButton = nullptr;
  SceneObject* _youtubeIconButton = nullptr;

  int index = 0;
  GuideRoot guideRoot;
  int levelNumber = 0;
  Component* _baseContext = nullptr;
  RoutineHandle parking_, opening_, loading_;
  // The stream that `loading_` keeps up; empty for the local video.
  std::string streamAddress_;
  // Whether the player has had that stream ready, so that its time is where to go on from.
  bool streamBegun_ = false;
};
