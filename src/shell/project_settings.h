#pragma once

#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/gfx/sprite.h"

// Starts the run: reads "settings.txt", and brings back the saved language, volumes and cursor.
class ProjectSettings : public GlobalSingletonBehaviour<ProjectSettings> {
 public:
  static constexpr const char* AppVersion = "1.2.0";
  static constexpr const char* SavedLanguageKey = "SavedLanguage";

  // The version with its label, as the menus show it.
  static std::string VersionText();

  void Describe(Fields& fields) override;
  void OnExit_Click();
  void UpdateCursor();

  Sprite cursor;
  int typeOfLaunch = 1;
  bool isCheatEnabled = false;
  bool isTrophiesEnabled = true;
  std::string copyright;
  std::string language;
  bool isTVN_build = false;
  bool isHWD_build = false;
  bool isJLK_build = false;
  bool isVX_build = false;
  bool isRNW_build = false;
  bool SpashEnabled = true;
  // Whether the file has been applied.
  bool isInit = false;

 protected:
  void DoAwake() override;

 private:
  void ApplyLine(std::string_view line);
  Routine KeepCursor();
};
