#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

// The machine that the game runs on. A run without a window leaves the desktop alone: it only notes the
// links and keeps a clipboard of its own.
class Host {
 public:
  enum class System { Linux, MacOs, Windows, Android, Ios };

  static Host& I() { return Service<Host>(); }

  static System CurrentSystem();
  static bool IsPhone() { return CurrentSystem() == System::Android || CurrentSystem() == System::Ios; }
  // The folder of the running program.
  static std::string ProgramFolder();
  // Where this user's saves belong.
  static std::string DefaultSaveFolder();

  // Opens an http, https or mailto address in the user's own program. Anything else is refused and logged.
  bool OpenLink(const std::string& address);
  const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }

  std::string Clipboard() const;
  void SetClipboard(const std::string& text);

  // Random, and made once for each installation: it tells nothing about the machine or its user.
  std::string DeviceId();
  // A lower-case two-letter code, such as "en".
  std::string Language() const;
  // The same for a run that has no engine: `given` when it is set, else the desktop's.
  static std::string LanguageOf(std::string given);

  // A small window of its own with the text and an OK button, drawn in the given font so that any language
  // shows, even when the game has no window. Returns once it is closed; false when none can be shown.
  static bool ShowMessage(const std::string& title, const std::string& text, const std::string& fontFile);

 private:
  std::vector<std::string> openedLinks_;
  std::string clipboard_;
};
