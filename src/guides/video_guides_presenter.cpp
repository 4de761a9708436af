/*
 * Switches the video guide's window between two looks, running and stopped. The controller's
 * OnSuccess leads to ShowView(true), OnFail and OnError to ShowView(false), and ShowView passes
 * the state on to both buttons through ShowButton. The buttons' clicks go straight to the
 * controller, so a click alters the look only once the controller reports back.
 */
#include "guides/video_guides_presenter.h"

#include "data/text/localization_item.h"

void VideoGuidesPresenter::Describe(Fields& fields) {
  FIELDS(_useTabs, _disableButtons, _showLooks, _hideLooks, _tabLooks, _youtubeCanvas);
  FIELDS(_showButton, _hideButton, _youtubeIconButton, _loadingPanel, _position, _controller);
  FIELDS(_stoppedCaption, _stoppedText, _missingText);
}

void VideoGuidesPresenter::OnCreate() {
  _showButton->onClick.Subscribe(_controller, &VideoGuidesController::Play);
  _hideButton->onClick.Subscribe(_controller, &VideoGuidesController::Pause);
  _youtubeIconButton->onClick.Subscribe(_controller, &VideoGuidesController::OpenYoutubeVideo);
  _controller->OnSuccess.Subscribe(this, [this] { ShowView(true); });
  _controller->OnFail.Subscribe(this, [this] { ShowView(false); });
  _controller->OnError.Subscribe(this, [this] { ShowView(false); });
  // No event has come yet, so the stopped look is set by hand.
  ShowView(false);
}

void VideoGuidesPresenter::ShowView(bool started) {
  if (started) {
    _youtubeCanvas->SetWorldPosition(_position->WorldPosition());
  } else {
    // The canvas is moved out of sight and stays active.
    _youtubeCanvas->SetPosition(kOffScreen);
    _loadingPanel->SetActive(false);
    _stoppedCaption->SetStringId(_controller->LacksVideo() ? _missingText : _stoppedText);
  }
  ShowButton(*_showButton, _showLooks, started);
  // The two buttons are opposites: while the video runs the show button is the selected one,
  // otherwise the hide button.
  ShowButton(*_hideButton, _hideLooks, !started);
  _youtubeIconButton->Object().SetActive(_controller->IsNeedShowYoutube() &&
                                         !_controller->BaseAddress().empty());
}

void VideoGuidesPresenter::ShowButton(Button& button, const SelectionLooks& looks, bool selected) const {
  SceneObject& object = button.Object();
  // Each button needs a first child even without tabs, since it is fetched before _useTabs is
  // looked at.
  SceneObject& child = *object.Children().at(0);
  object.SetActive(_controller->IsExistsVideo() && !_disableButtons);
  child.SetActive(_useTabs);
  (_useTabs ? child : object).Require<Image>().sprite = looks.For(selected);
  if (_useTabs) object.Require<Image>().sprite = _tabLooks.For(selected);
}
