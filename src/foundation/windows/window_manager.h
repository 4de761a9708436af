#pragma once

#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "foundation/windows/window.h"

// Opens, closes and finds the windows of the scene by name. Opening and closing act on every window of the
// name; the questions are about the first.
class ZMT_WindowManager : public LocalSingletonBehaviour<ZMT_WindowManager> {
 public:
  void Describe(Fields& fields) override;

  void OpenWindow(const WindowNotice& onStartOpen, const WindowNotice& onFinishOpen, std::string_view name,
                  bool force, bool modal, bool invertingClip);
  // A window that is closed already raises no notice.
  void CloseWindow(const WindowNotice& onStartClose, const WindowNotice& onFinishClose, std::string_view name,
                   bool force, bool invertingClip);
  // The usual ways: with the whole clip, played forwards.
  void OpenModal(std::string_view name, const WindowNotice& onOpened = nullptr) {
    OpenWindow(nullptr, onOpened, name, false, true, false);
  }
  void Close(std::string_view name, const WindowNotice& onClosed = nullptr) {
    CloseWindow(nullptr, onClosed, name, false, false);
  }

  ZMT_BaseWindow* GetWindow(std::string_view name) const;
  // The panel component of that window. Throws when the scene has none.
  template <class T>
  T& Panel(std::string_view name = TypeName<T>()) const {
    return RequireWindow(name).Object().template Require<T>();
  }

  bool IsOpen(std::string_view name) const { return Is(name, ZMT_WindowStates::Open); }
  bool IsOpening(std::string_view name) const { return Is(name, ZMT_WindowStates::Opening); }
  bool IsClosing(std::string_view name) const { return Is(name, ZMT_WindowStates::Closing); }
  bool IsOpenOrOpening(std::string_view name) const { return IsOpen(name) || IsOpening(name); }
  int CountOpenWindows() const;
  static bool CanOpen(ZMT_WindowStates state);
  static bool CanClose(ZMT_WindowStates state);

  // Every window that the scene began with, unless content lists them.
  std::vector<ZMT_BaseWindow*> Windows;

 protected:
  void DoAwake() override;

 private:
  bool Is(std::string_view name, ZMT_WindowStates state) const;
  ZMT_BaseWindow& RequireWindow(std::string_view name) const;
  void OpenByName(const std::string& name) { OpenModal(name); }
  void CloseByName(const std::string& name) { Close(name); }
};

// One step of a ZMT_WindowClipScenario.
struct ZMT_WindowInspector {
  void Describe(Fields& fields) {
    FIELDS(Window, Force, Modal, InvertingClip, AnimationState, DelayBefore, DelayAfter);
  }

  ZMT_BaseWindow* Window = nullptr;
  bool Force = false;
  bool Modal = false;
  bool InvertingClip = false;
  // True for the opening clip, false for the closing one.
  bool AnimationState = false;
  float DelayBefore = 0;
  float DelayAfter = 0;
};

// An aid for tuning clips: plays several, one after another, when the S key goes down.
class ZMT_WindowClipScenario : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate() override;
  void PlayScenario();

  std::vector<ZMT_WindowInspector> Windows;

 private:
  Routine Playing();

  RoutineHandle scenarioPlaying;
};
