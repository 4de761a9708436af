#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/template.h"

class CanvasGroup;
struct ZMT_AnimationClip;

enum class ZMT_WindowStates { Close, Closing, Open, Opening };

// Told when a window starts or ends its clip. It may be empty.
using WindowNotice = std::function<void()>;
// Empty when there is nothing to play.
using WindowClip = std::shared_ptr<const ZMT_AnimationClip>;
void Read(const Data& data, WindowClip& clip);

// A named piece of interface that opens and closes by playing a clip. Reach it through ZMT_WindowManager.
// Clips advance by the fixed step once a frame, so they also run while the game is paused.
class ZMT_BaseWindow : public Component {
 public:
  void Describe(Fields& fields) override;

  // `force` jumps to the end of the clip, and `modal` lays the shadow under the window.
  virtual void Open(bool force, bool modal, bool invertingClip, WindowNotice onStartOpen,
                    WindowNotice onFinishOpen) = 0;
  virtual void Close(bool force, bool invertingClip, WindowNotice onStartClose,
                     WindowNotice onFinishClose) = 0;
  // Applies the current clip at the current time.
  virtual void UpdateWindow() = 0;
  virtual Routine PlayAnimation(bool force, bool showShadow, bool invertingClip, WindowNotice onStart,
                                WindowNotice onFinish) = 0;
  virtual void ShowShadow() = 0;
  virtual void HideShadow() = 0;
  void SetAnimation(bool open) { CurrentClip = open ? OpenClip : CloseClip; }
  void SetState(ZMT_WindowStates state) { State = state; }

  // The place in the current clip; negative when none is playing.
  float ClipTime() const { return time; }
  void SetClipTime(float seconds);

  ZMT_WindowStates State = ZMT_WindowStates::Close;
  // The object's name, unless content gives another.
  std::string NameWindow;
  WindowClip OpenClip, CloseClip, CurrentClip;
  // Whether opening brings it to the front.
  bool SetAsLastSibling = true;

 protected:
  static constexpr float kNotPlaying = -1;

  float time = kNotPlaying;
  float MaxTime = 0;
};

// The window of a canvas.
class ZMT_UGUIWindow : public ZMT_BaseWindow {
 public:
  void Describe(Fields& fields) override;

  void Open(bool force, bool modal, bool invertingClip, WindowNotice onStartOpen,
            WindowNotice onFinishOpen) override;
  void Close(bool force, bool invertingClip, WindowNotice onStartClose, WindowNotice onFinishClose) override;
  // For buttons: 0 closes plainly, 1 inverted, 2 forced, 3 forced and inverted.
  void Close(int data);
  void UpdateWindow() override;
  Routine PlayAnimation(bool force, bool showShadow, bool invertingClip, WindowNotice onStart,
                        WindowNotice onFinish) override;
  void ShowShadow() override;
  void HideShadow() override;
  float GetMaxTimeAnim() const;

  Template shadow;

 private:
  void Begin(bool open);
  Routine SettleAfter(Routine clip, ZMT_WindowStates state);
  void Tell(const WindowNotice& notice) const;

  class ShadowController* instanceShadow = nullptr;
  // Counts the calls of Open and Close. A notice may make a new one, and the older must then keep still.
  int request_ = 0;
};

// Fades a modal window's shadow along with the window.
class ShadowController : public Component {
 public:
  void OnLateUpdate() override { Follow(); }
  void Follow();

  bool NeedCheck = false;
  CanvasGroup* TargetCanvasGroup = nullptr;
};

// Fades out what lies below it while a modal window is shown, as that window's shadow fades in, so that
// nothing peeks out from behind the window. Its object needs a CanvasGroup.
class HiddenUnderWindows : public Component {
 public:
  void OnLateUpdate() override;

 private:
  std::vector<const CanvasGroup*> shadows_;
  uint64_t treeVersion_ = 0;
};

// Lets the buttons of a panel close it and open others.
class ZMT_Panel : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void OpenPanel(WindowNotice callbackStart, WindowNotice callbackFinish);
  // Always plays the closing clip backwards.
  void ClosePanel(bool invert, WindowNotice callbackStart, WindowNotice callbackFinish);
  void OnButtonCancelClick() { ClosePanel(false, nullptr, nullptr); }
  void OpenAnotherPanel(const std::string& panelTitle);

  std::string title;
  ZMT_UGUIWindow* windowPanel = nullptr;
};
