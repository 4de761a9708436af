/*
 * Shows the level's guide one page at a time, with a numbered button for each page, and can put a
 * local video or a stream in the picture's place. Init has to come first, since it brings the
 * pages and the component that runs the routines. Moving between pages goes through SetIndex,
 * which refreshes the panel and returns to the picture view. Parking, opening and loading have
 * separate handles, so each can be stopped alone. A loop that probes the connection keeps the
 * stream up, and `streamAddress_` tells a stream from a local video.
 */
#include "guides/panel_guide.h"

#include "data/text/localization_manager.h"
#include "foundation/windows/window_manager.h"
#include "level/game_manager.h"
#include "platform/host/host.h"
#include "platform/io/web.h"
#include "services/addresses.h"

namespace {

constexpr float kParkingDelay = 1.1f;
constexpr float kAppearingDelay = 0.2f;
constexpr float kPausingDelay = 0.5f;
constexpr float kProbeTimeout = 5;
constexpr float kProbeInterval = 3;
constexpr std::string_view kLocalVideoExtension = ".mp4";

}  // namespace

void GuideNavButton::Describe(Fields& fields) {
  FIELDS(numberText);
  ACTION(OnClick);
}

void GuideNavButton::Init(int number) {
  number_ = number;
  numberText->text = std::to_string(number);
  Object().SetName("Page" + numberText->text);
}

void PanelGuide::Describe(Fields& fields) {
  FIELDS(guideNavButtonTemplate, guideNavButtonContainer, image, text, _imageView, _youtubeCanvas,
         _videoController);
  FIELDS(_selectImageViewButton, _selectVideoViewButton, _imageViewLooks, _videoViewLooks);
  FIELDS(_noConnectionPanel, _loadingPanel, _localVideoButton, _streamButton, _youtubeIconButton);
  ACTION(OnButtonCloseClicked);
  ACTION(OpenImageView);
  ACTION(LoadLocalVideo);
  ACTION(LoadYoutubeVideo);
  ACTION(OpenYoutubeVideo);
}

void PanelGuide::OnCreate() {
  _selectImageViewButton->onClick.Subscribe(this, &PanelGuide::OpenImageView);
  _selectVideoViewButton->onClick.Subscribe(this, &PanelGuide::OpenVideoView);
  _videoController->OnStartedPlaying.Subscribe(this, [] { Audio::I().channelsMuted = true; });
  _videoController->OnFailed.Subscribe(this, [this] {
    // A local video that fails gives way to the picture, while a failed stream keeps the video
    // view and shows the no connection panel.
    if (streamAddress_.empty()) return OpenImageView();
    _noConnectionPanel->SetActive(true);
  });
}

void PanelGuide::Init(Component& baseContext, GuideRoot root, int level) {
  _baseContext = &baseContext;
  guideRoot = std::move(root);
  levelNumber = level;
  parking_ = baseContext.StartRoutine(ParkAfterSetUp());
  guideNavButtonContainer->DestroyChildren();
  // Buttons count from 1 and pages from 0, so a click on button 3 leads to SetIndex(2).
  for (int number = 1; number <= std::ssize(guideRoot.GuideItems); ++number) {
    auto& button = guideNavButtonTemplate.Make<GuideNavButton>(guideNavButtonContainer);
    button.Init(number);
    button.OnClicked.Subscribe(this, &PanelGuide::OnNavButtonClicked);
  }
  _localVideoButton->SetActive(!FirstFileWith(kLocalVideoExtension, GuideFolder(level)).empty());
  _youtubeIconButton->SetActive(!AddressOf(Address::GuidePages).empty());
  OpenImageView();
  HideViewButtons();
}

Routine PanelGuide::ParkAfterSetUp() {
  co_await Seconds(kParkingDelay);
  Object().SetPosition(kOffScreen);
}

void PanelGuide::Open() {
  if (!_baseContext) return;
  // A parking still pending would move the panel off the screen again if the guide is opened
  // within 1.1 seconds of Init. A second call starts the opening afresh.
  parking_.Stop();
  opening_.Stop();
  opening_ = _baseContext->StartRoutine(Opening());
  // Until Opening sets the pause 0.7 seconds later, the level runs unless another window holds it.
  ReleaseGuidePause();
}

// In real time, because the pause window may be holding the level.
Routine PanelGuide::Opening() {
  co_await RealSeconds(kAppearingDelay);
  Object().SetPosition({0, 0});
  co_await RealSeconds(kPausingDelay);
  GameManager::I().SetIsPause(true);
}

void PanelGuide::OnButtonCloseClicked() {
  // Closing during the first 0.7 seconds has to cancel the routine, or it would pause the level
  // after the guide has gone.
  opening_.Stop();
  ZMT_WindowManager::I().Close(kGuideWindow);
}

// `loading_` is not stopped here, so a stream's loop goes on probing while the panel is hidden.
// The player is paused and the other sounds come back.
void PanelGuide::OnDisable() {
  opening_.Stop();
  _videoController->Pause();
  Audio::I().channelsMuted = false;
  ReleaseGuidePause();
}

void PanelGuide::SetIndex(int page) {
  // A page out of range is ignored and the current one stays, so Reset does nothing when there are
  // no pages.
  if (page < 0 || page >= std::ssize(guideRoot.GuideItems)) return;
  index = page;
  UpdatePanel();
  OpenImageView();
}

void PanelGuide::UpdatePanel() {
  if (!HasPages()) return;
  image->sprite = Page().Image;
  text->text =
      Page().Words([](std::string_view key) { return LocalizationManager::GetLocalizedString(key); });
  // The page's address alone is not enough: Streaming prepares the video only after a good probe,
  // which needs an address of its own.
  _streamButton->SetActive(!Page().VideoUrl.empty() && !AddressOf(Address::Reachability).empty());
  for (GuideNavButton* button : guideNavButtonContainer->GetAllBelow<GuideNavButton>()) {
    // The button of the page on show cannot be clicked; at index 2 that is number 3.
    button->Object().Require<Button>().interactable = button->Number() != index + 1;
  }
}

void PanelGuide::OpenImageView() { ShowView(false); }

void PanelGuide::OpenVideoView() { ShowView(true); }

void PanelGuide::ShowView(bool video) {
  // The player is paused in both directions, so going back to the picture does not leave a video
  // running behind it.
  _videoController->Pause();
  _imageView->SetActive(!video);
  _youtubeCanvas->SetActive(video);
  _selectImageViewButton->Object().Require<Image>().sprite = _imageViewLooks.For(!video);
  _selectVideoViewButton->Object().Require<Image>().sprite = _videoViewLooks.For(video);
}

void PanelGuide::HideViewButtons() {
  _selectImageViewButton->Object().SetActive(false);
  _selectVideoViewButton->Object().SetActive(false);
}

void PanelGuide::StopLoading() {
  // The routine is stopped first, so that it cannot change the player or the panels after they are
  // cleared. The address has to be empty before a local video loads, because OnFailed judges by
  // it.
  loading_.Stop();
  streamAddress_.clear();
  streamBegun_ = false;
  _videoController->Unload();
  _loadingPanel->SetActive(false);
  _noConnectionPanel->SetActive(false);
}

void PanelGuide::LoadLocalVideo() {
  if (!_baseContext) return;
  StopLoading();
  loading_ = _baseContext->StartRoutine(LoadingLocalVideo());
}

Routine PanelGuide::LoadingLocalVideo() {
  const std::string file = FirstFileWith(kLocalVideoExtension, GuideFolder(levelNumber));
  if (file.empty()) {
    // With no video to show, the buttons that switch views go as well.
    HideViewButtons();
    co_return OpenImageView();
  }
  if (!_videoController->PrepareFile(file)) co_return Log::Error("not loaded");
  OpenVideoView();
  _loadingPanel->SetActive(true);
  co_await _videoController->Preparation();
  _loadingPanel->SetActive(false);
}

void PanelGuide::LoadYoutubeVideo() {
  if (!HasPages()) return;
  OpenVideoView();
  // Asking again for the stream that is already kept up only shows the video view, so its position
  // is not lost. Another page's address, or a local video loaded since, leads to a fresh start.
  if (loading_.IsRunning() && !streamAddress_.empty() && streamAddress_ == Page().VideoUrl) return;
  StopLoading();
  streamAddress_ = Page().VideoUrl;
  _loadingPanel->SetActive(true);
  loading_ = _baseContext->StartRoutine(Streaming());
}

// Watches the connection for as long as the panel exists, and brings the stream back whenever it is lost.
Routine PanelGuide::Streaming() {
  for (;;) {
    const Web::Response probe = co_await Web::Get(AddressOf(Address::Reachability), kProbeTimeout);
    if (probe.Ok()) {
      // Preparation is tried on each good probe until the player is ready, so a stream comes back
      // without another click.
      if (!_videoController->IsPrepared()) co_await PrepareStream();
      _noConnectionPanel->SetActive(!_videoController->IsPrepared());
    } else {
      Log::Warning("The video stream is out of reach: {}", probe.Problem());
      // Only a probe with status 0 interrupts a prepared stream. One that fails with another
      // status is logged and the video plays on.
      if (probe.status == 0 && _videoController->IsPrepared()) {
        _videoController->Pause();
        _noConnectionPanel->SetActive(true);
      }
    }
    _loadingPanel->SetActive(false);
    // The wait is in real time because the level is paused while the guide is open.
    co_await RealSeconds(kProbeInterval);
  }
}

Routine PanelGuide::PrepareStream() {
  // A stream that was ready before goes on from the player's time: one lost at 42 seconds is asked
  // for from 42. Until it has been ready once, it starts from 0.
  if (!_videoController->PrepareStream(streamAddress_, streamBegun_ ? _videoController->PlaybackTime() : 0)) {
    co_return Log::Warning("The video \"{}\" is not an http or https address", streamAddress_);
  }
  // The loading sign stays off while the no connection panel is already showing, as it is when a
  // lost stream is being brought back.
  _loadingPanel->SetActive(!_noConnectionPanel->IsActiveSelf());
  if (co_await _videoController->Preparation()) streamBegun_ = true;
}

void PanelGuide::OpenYoutubeVideo() {
  Host::I().OpenLink(WalkthroughPage(AddressOf(Address::GuidePages), levelNumber));
}
