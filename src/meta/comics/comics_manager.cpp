/*
 * Leads the reader through a comic: start messages first, then pages made of frames with their
 * bubbles. Opening takes over the waiting callback and uncovers the screen; from then on a tap
 * goes to ShowNextFrame, which takes the smallest step left: a bubble, a frame, a page or the
 * exit. The opening of the first picture and the turn of a page go through Animate, whose
 * animation calls back the steps that show the pictures. Without an animator, Animate takes these
 * steps itself. Leaving with a callback marks the comic as read.
 */
#include "meta/comics/comics_manager.h"

#include "data/text/localization_manager.h"
#include "data/user_data.h"
#include "foundation/fade_manager.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween_components.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/award_handler.h"
#include "shell/transition_manager.h"

namespace {

constexpr float kBreath = 0.1f;
constexpr float kFadeSpeed = 3;
constexpr float kIdleButtonAlpha = 0.4f;
// The states of the reader's animation.
constexpr std::string_view kStill = "Still";
constexpr std::string_view kOpen = "Open";
constexpr std::string_view kTurn = "Turn";

TweenAlpha& FadeOf(const ComicsFrame& frame) { return frame.Image->Require<TweenAlpha>(); }

}  // namespace

void ComicsPage::Describe(Fields& fields) {
  FIELDS(frames);
  // ShowFrame(0) and Skip use the frames of a page without checking that there are any.
  if (fields.Record() && frames.empty()) fields.Record()->Fail("a page needs a frame");
}

void ComicsManager::Describe(Fields& fields) {
  FIELDS(numberComics, frameText, startMessages, pages);
  OPTIONAL_FIELDS(nextFramePanelButton, nextFrameButton, previousFrameButton, titleCard, animator);
  ACTION(Skip);
  ACTION(OnButtonExitClicked);
  ACTION(OnButtonNextClicked);
  ACTION(RenderPage);
  ACTION(PlayPageFramesItem);
  ACTION(RenderFrameItem);
  ACTION(RenderBubbleItem);
  ACTION(FadeOutPageItem);
  ACTION(FadeInPageItem);
}

void ComicsManager::OnCreate() {
  for (Button* button : {nextFramePanelButton, nextFrameButton}) {
    if (button) button->onClick.Subscribe(this, &ComicsManager::ShowNextFrame);
  }
  if (previousFrameButton) previousFrameButton->onClick.Subscribe(this, &ComicsManager::ShowPreviousFrame);
  // The name of an animation event is sent on to this object, which is how the animation reaches
  // actions such as RenderPage.
  if (animator) animator->OnEvent.Subscribe(this, [this](const std::string& name) { Object().Send(name); });
}

Routine ComicsManager::Opening() {
  FadeManager::I().ForceFadeIn();
  // Taken out of the manager, so that a later comic does not run it again.
  _callback = std::exchange(TransitionManager::I().ComicsCallback, nullptr);
  UserData::I().SetComicsStatus(numberComics, true);
  if (pages.empty()) Log::Error("ComicsManager - not found pages to render");
  // With no pages the loop in ShowPage has nothing to run over, and the next tap leaves the comic.
  ShowPage(0);
  co_await Seconds(kBreath);
  co_await FadeManager::I().FadeOut(kFadeSpeed);
  if (!pages.empty()) TrySetStartMessage();
}

void ComicsManager::TrySetStartMessage() {
  // With two messages, opening shows message 0 and the first tap message 1; the second tap moves
  // the index to 2, which ends the preview.
  _previewCompleted = _currentStartMessageIndex >= std::ssize(startMessages);
  if (!_previewCompleted) return UpdateFrameText(startMessages[_currentStartMessageIndex]);
  // After the last start message the title card makes way for the first picture.
  if (startMessages.empty()) return PlayPageFramesItem();
  Animate(kOpen);
}

void ComicsManager::Animate(std::string_view state) {
  // Taps are ignored until RenderPage or PlayPageFramesItem clears this, so a state played here
  // needs an event that calls one of them.
  awaitingAnimation_ = animator != nullptr;
  if (animator) return animator->Play(std::string(state));
  if (state == kOpen) return PlayPageFramesItem();
  RenderPage();
  FadeOutPageItem();
}

void ComicsManager::ShowNextFrame() {
  if (pages.empty()) return OnButtonExitClicked();
  if (awaitingAnimation_) return;
  if (!_previewCompleted) {
    ++_currentStartMessageIndex;
    return TrySetStartMessage();
  }
  if (ShowNextBubbleText()) return;
  if (_currentFrameIndex + 1 < std::ssize(Frames())) return ShowFrame(_currentFrameIndex + 1);
  TryLoadNextPage();
}

void ComicsManager::TryLoadNextPage() {
  if (!CanShowNextPage()) return OnButtonExitClicked();
  // The page that was read stays in view until the turn reaches it.
  ++_currentPageIndex;
  SetFrameIndex(0);
  Animate(kTurn);
}

void ComicsManager::ShowPreviousFrame() {
  if (awaitingAnimation_) return;
  // This also covers a comic without pages, whose index stays 0, before the code below asks for a
  // frame.
  if (_currentFrameIndex < 1) return Log::Info("Can't show previous frame");
  if (ShowPreviousBubbleText()) return;
  FadeOf(Frame()).PlayReverse();
  ShowFrame(_currentFrameIndex - 1);
}

void ComicsManager::Skip() {
  if (pages.empty()) return;
  // Leaves an opening or a turn that is under way, whose events could otherwise still call
  // RenderPage or PlayPageFramesItem over the last page.
  if (animator) animator->Play(std::string(kStill));
  awaitingAnimation_ = false;
  _previewCompleted = true;
  ShowPage(static_cast<int>(pages.size()) - 1);
  FadeOutPageItem();
  if (titleCard) titleCard->SetActive(false);
  for (int i = 0; i < std::ssize(Frames()); ++i) {
    // RenderFrameItem works on the current frame, so the index moves along and ends at the last
    // one.
    SetFrameIndex(i);
    RenderFrameItem();
  }
  // With three bubbles the index becomes 2, the call below shows the third and moves on to 3, and
  // the next tap finds nothing left and exits. With no bubbles it is 0 and the text is cleared.
  _currentBubbleIndex = std::max(0, static_cast<int>(Frame().Bubbles.size()) - 1);
  if (!ShowNextBubbleText()) frameText->text.clear();
}

void ComicsManager::RenderPage() {
  awaitingAnimation_ = false;
  ShowPage(_currentPageIndex);
  // The first page only appears here; its frames start with PlayPageFramesItem, once the start
  // messages are over.
  if (_currentPageIndex > 0) PlayPageFramesItem();
}

void ComicsManager::PlayPageFramesItem() {
  awaitingAnimation_ = false;
  ShowFrame(0);
}

void ComicsManager::RenderFrameItem() {
  AlphaOf(*Frame().Image) = 1;
  FadeOf(Frame()).PlayForward();
}

// Makes the page fully opaque at once, while FadeInPageItem makes it fully transparent.
void ComicsManager::FadeOutPageItem() { AlphaOf(pages[_currentPageIndex].Object()) = 1; }

void ComicsManager::FadeInPageItem() { AlphaOf(pages[_currentPageIndex].Object()) = 0; }

void ComicsManager::ShowPage(int index) {
  _currentPageIndex = index;
  SetFrameIndex(0);
  for (const ComicsPage& page : pages) page.Object().SetActive(&page == &pages[index]);
}

void ComicsManager::SetFrameIndex(int index) {
  _currentFrameIndex = index;
  _currentBubbleIndex = 0;
  // Dimmed at the first frame, where ShowPreviousFrame refuses to go back.
  if (previousFrameButton) AlphaOf(previousFrameButton->Object()) = index > 0 ? 1 : kIdleButtonAlpha;
}

void ComicsManager::ShowFrame(int index) {
  SetFrameIndex(index);
  if (titleCard) titleCard->SetActive(false);
  FadeOf(Frame()).PlayForward();
  if (!ShowNextBubbleText()) frameText->text.clear();
}

bool ComicsManager::ShowNextBubbleText() {
  // False tells the caller that the frame has no bubble left: ShowNextFrame then moves on, and
  // ShowFrame clears the old text.
  if (_currentBubbleIndex >= std::ssize(Frame().Bubbles)) return false;
  UpdateFrameText(Frame().Bubbles[_currentBubbleIndex++]);
  return true;
}

bool ComicsManager::ShowPreviousBubbleText() {
  if (_currentBubbleIndex < 2) return false;
  _currentBubbleIndex -= 2;
  UpdateFrameText(Frame().Bubbles[_currentBubbleIndex]);
  return true;
}

void ComicsManager::UpdateFrameText(const std::string& textKey) {
  frameText->text = LocalizationManager::GetLocalizedString(textKey);
}

void ComicsManager::OnButtonExitClicked() {
  // Without a callback the comic is left for the menu and is not marked as read.
  if (_callback) return Complete();
  TransitionManager::I().LoadMenu();
}

void ComicsManager::Complete() {
  // Written before the callback takes over, which may lead away from the comic.
  UpdateComicsStatus();
  _callback();
}

void ComicsManager::UpdateComicsStatus() const {
  // Reading a comic again adds nothing to the award.
  if (UserData::I().GetComicsReadStatus(numberComics)) return;
  // The flag and the count it guards go to the file together, or a kill could lose the count for good.
  const UserData::OneSave save;
  AwardHandler::I().UpdateAward("award_reader", 1);
  AwardHandler::I().SaveAwards();
  UserData::I().SaveComicsReadStatus(numberComics, true);
}
