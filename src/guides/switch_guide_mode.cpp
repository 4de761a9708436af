/*
 * Handles the video guide's button and the web link beside it. A click either opens the guide's
 * window and pauses the level, or raises OnOpenLinkGuide and then opens the pause window.
 * TutorialLinkButton, which needs a SwitchGuideMode on its own object, answers that event with the
 * page of the current level and rebuilds the link when the level number changes.
 */
#include "guides/switch_guide_mode.h"

#include "foundation/windows/window_manager.h"
#include "guides/guide_window.h"
#include "level/game_manager.h"

namespace {

constexpr float kRetryDelay = 0.2f;

}  // namespace

void SwitchGuideMode::Describe(Fields& fields) {
  FIELDS(_guide);
  OPTIONAL_FIELDS(_button);
}

void SwitchGuideMode::OnCreate() {
  // A button left unset falls back to the one on this same object.
  if (!_button) _button = &Object().Require<Button>();
  _button->onClick.Subscribe(this, &SwitchGuideMode::OnClick);
  // The first such notice comes when the level's files have been read.
  _guide->OnFail.SubscribeOnce(this, [this] {
    _button->Object().SetActive(_guide->UsesLocalVideo() || !AddressOf(Address::VideoGuidePages).empty());
  });
}

void SwitchGuideMode::OnClick() {
  if (_guide->UsesLocalVideo()) {
    ZMT_WindowManager::I().OpenModal(kGuideWindow);
    GameManager::I().SetIsPause(true);
  } else {
    OnOpenLinkGuide();
    ZMT_WindowManager::I().OpenModal("PanelPause");
  }
}

void TutorialLinkButton::OnCreate() {
  Object().Require<SwitchGuideMode>().OnOpenLinkGuide.Subscribe(this, &TutorialLinkButton::OpenLinkLink);
  GameManager::I().OnLevelNumberChanged.Subscribe(this, &TutorialLinkButton::UpdateLevelNumber);
  // The link is built at once from the number set in the scene, so there is one before the first
  // change of level.
  _link = WalkthroughPage(AddressOf(Address::VideoGuidePages), _number);
  Log::Info("Link IS {}", _link);
}

void TutorialLinkButton::UpdateLevelNumber() {
  _number = GameManager::I().LevelNumber();
  Log::Info("Update level number to {}", _number);
  _link = WalkthroughPage(AddressOf(Address::VideoGuidePages), _number);
  // Number 0 counts as not known yet, so the method runs again every 0.2 seconds until it reads
  // another.
  if (_number == 0) CallAfter(kRetryDelay, [this] { UpdateLevelNumber(); });
}
