/*
 * Opens and closes windows by stepping through a clip, with a shadow behind modal ones. Open and
 * Close call Begin, which stops the running routines and sets state and clip; SettleAfter then
 * awaits PlayAnimation and sets the final state. Each step goes through SetClipTime and
 * UpdateWindow to the curves. A notice may open or close the window again, so the routines compare
 * request_ after it and give way to a newer call. ShadowController copies the window's alpha to
 * its shadow, and HiddenUnderWindows fades against the strongest shadow.
 */
#include "foundation/windows/window.h"

#include "foundation/windows/clip.h"
#include "foundation/windows/window_manager.h"
#include "platform/ui/canvas.h"

void Read(const Data& data, WindowClip& clip) {
  clip = data.IsNull() ? nullptr : std::make_shared<ZMT_AnimationClip>(data.As<ZMT_AnimationClip>());
}

void ZMT_BaseWindow::Describe(Fields& fields) {
  FIELDS(State, NameWindow, OpenClip, CloseClip, SetAsLastSibling);
  // Not in the creation hook, because a closed window is looked up before it has ever been active.
  if (NameWindow.empty()) NameWindow = Object().Name();
}

void ZMT_BaseWindow::SetClipTime(float seconds) {
  time = seconds;
  // A negative time is stored but not applied; an inverted clip ends by stepping below 0.
  if (time >= 0) UpdateWindow();
}

void ZMT_UGUIWindow::Describe(Fields& fields) {
  ZMT_BaseWindow::Describe(fields);
  FIELDS(shadow);
  // The cast picks the overload that takes a number.
  fields.Action("Close", this, static_cast<void (ZMT_UGUIWindow::*)(int)>(&ZMT_UGUIWindow::Close));
}

void ZMT_UGUIWindow::Open(bool force, bool modal, bool invertingClip, WindowNotice onStartOpen,
                          WindowNotice onFinishOpen) {
  Object().SetActive(true);
  Begin(true);
  StartRoutine(
      SettleAfter(PlayAnimation(force, modal, invertingClip, std::move(onStartOpen), std::move(onFinishOpen)),
                  ZMT_WindowStates::Open));
}

void ZMT_UGUIWindow::Close(bool force, bool invertingClip, WindowNotice onStartClose,
                           WindowNotice onFinishClose) {
  // The shadow flag passed below is false, so a shadow that is up fades along with the clip and is
  // hidden after it.
  Begin(false);
  StartRoutine(SettleAfter(
      PlayAnimation(force, false, invertingClip, std::move(onStartClose), std::move(onFinishClose)),
      ZMT_WindowStates::Close));
}

void ZMT_UGUIWindow::Close(int data) {
  Close(data == 2 || data == 3, data == 1 || data == 3, nullptr, nullptr);
}

void ZMT_UGUIWindow::Begin(bool open) {
  // A notice can lead here from inside a running PlayAnimation, which carries on once the notice
  // returns. The new count tells it that it is out of date.
  ++request_;
  StopRoutines();
  SetState(open ? ZMT_WindowStates::Opening : ZMT_WindowStates::Closing);
  SetAnimation(open);
}

Routine ZMT_UGUIWindow::SettleAfter(Routine clip, ZMT_WindowStates state) {
  const int request = request_;
  co_await clip;
  // If the finishing notice reopened the window, settling now would mark it closed and switch it
  // off.
  if (request != request_) co_return;
  SetState(state);
  if (state == ZMT_WindowStates::Close) Object().SetActive(false);
}

Routine ZMT_UGUIWindow::PlayAnimation(bool force, bool showShadow, bool invertingClip, WindowNotice onStart,
                                      WindowNotice onFinish) {
  const int request = request_;
  // Without a clip this is 0, and an unforced call still waits one frame before it finishes.
  MaxTime = GetMaxTimeAnim();
  if (showShadow) ShowShadow();
  if (instanceShadow) instanceShadow->NeedCheck = true;
  Tell(onStart);
  if (request != request_) co_return;

  if (force) SetClipTime(invertingClip ? 0 : MaxTime);
  // Only a window at rest starts at an end of the clip. One interrupted at 0.3 seconds keeps that
  // time, and the new clip goes on from there.
  if (time < 0) SetClipTime(invertingClip ? MaxTime : 0);
  for (bool goOn = !force; goOn;) {
    // Tested before the step, so one more step follows the end: with a step of 0.02 and MaxTime
    // 0.04, a forward clip applies 0, 0.02, 0.04 and 0.06.
    goOn = invertingClip ? time > 0 : time < MaxTime;
    SetClipTime(time + (invertingClip ? -Time::kFixedStep : Time::kFixedStep));
    co_await NextFrame();
  }

  // Reset before the notice, because a notice that opens or closes the window sets a clip of its
  // own, which a later reset would wipe out.
  CurrentClip = nullptr;
  time = kNotPlaying;
  Tell(onFinish);
  if (request != request_) co_return;
  if (instanceShadow) {
    // Takes over the final alpha while NeedCheck is still true; Follow does nothing without it.
    instanceShadow->Follow();
    instanceShadow->NeedCheck = false;
  }
  if (!showShadow) HideShadow();
}

void ZMT_UGUIWindow::Tell(const WindowNotice& notice) const {
  if (notice) Guarded(notice);
}

void ZMT_UGUIWindow::UpdateWindow() {
  if (!CurrentClip) return;
  for (const ZMT_UCurveAnimationProperty& curve : CurrentClip->AnimationProperty) curve.Apply(Object(), time);
}

float ZMT_UGUIWindow::GetMaxTimeAnim() const {
  float longest = 0;
  if (!CurrentClip) return longest;
  for (const auto& curve : CurrentClip->AnimationProperty) longest = std::max(longest, curve.GetMaxTime());
  return longest;
}

void ZMT_UGUIWindow::ShowShadow() {
  if (!shadow) return;
  // Made once, as a sibling of the window, and reused for later openings.
  if (!instanceShadow) {
    SceneObject& made = shadow.Instantiate(Object().Parent());
    made.SetAnchors(Vec2(0), Vec2(1));
    made.Add<CanvasGroup>().alpha = 0;
    instanceShadow = &made.Add<ShadowController>();
    instanceShadow->TargetCanvasGroup = Object().Get<CanvasGroup>();
  }
  SceneObject& cover = instanceShadow->Object();
  const int index = Object().SiblingIndex();
  // Puts the shadow directly under the window. Taking it out from below moves the window down one:
  // from 1 with the window at 4 it goes to 3, while from 6 it goes to 4 and pushes the window to
  // 5.
  cover.SetSiblingIndex(cover.SiblingIndex() < index ? index - 1 : index);
  cover.SetActive(true);
}

void ZMT_UGUIWindow::HideShadow() {
  if (instanceShadow) instanceShadow->Object().SetActive(false);
}

void ShadowController::Follow() {
  if (NeedCheck && TargetCanvasGroup) Object().Require<CanvasGroup>().alpha = TargetCanvasGroup->alpha;
}

void HiddenUnderWindows::OnLateUpdate() {
  const uint64_t version = World::I().TreeVersion();
  // The search through the world is repeated only after the tree has changed.
  if (std::exchange(treeVersion_, version) != version) {
    shadows_.clear();
    for (const ShadowController* shadow : World::I().FindAll<ShadowController>()) {
      if (const auto* group = shadow->Object().Get<CanvasGroup>()) shadows_.push_back(group);
    }
  }
  float covered = 0;
  for (const CanvasGroup* group : shadows_) {
    // A hidden shadow keeps its last alpha, so only active ones count. Alphas of 0.5 and 0.8 leave
    // 0.2 here, since the strongest wins and they do not add up.
    if (group->Object().IsActive()) covered = std::max(covered, group->alpha);
  }
  Object().Require<CanvasGroup>().alpha = 1 - covered;
}

void ZMT_Panel::Describe(Fields& fields) {
  OPTIONAL_FIELDS(title, windowPanel);
  ACTION(OnButtonCancelClick);
  ACTION(OpenAnotherPanel);
}

void ZMT_Panel::OnCreate() {
  const auto* window = Object().Get<ZMT_BaseWindow>();
  if (title.empty() && window) title = window->NameWindow;
}

void ZMT_Panel::OpenPanel(WindowNotice callbackStart, WindowNotice callbackFinish) {
  // Goes straight to the window, without the manager's state check or its move to the front.
  if (windowPanel)
    windowPanel->Open(false, false, false, std::move(callbackStart), std::move(callbackFinish));
}

void ZMT_Panel::ClosePanel(bool, WindowNotice callbackStart, WindowNotice callbackFinish) {
  if (windowPanel) windowPanel->Close(false, true, std::move(callbackStart), std::move(callbackFinish));
}

void ZMT_Panel::OpenAnotherPanel(const std::string& panelTitle) {
  ZMT_WindowManager::I().OpenWindow(nullptr, nullptr, panelTitle, false, false, false);
}
