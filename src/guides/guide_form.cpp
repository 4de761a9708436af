/*
 * Instantiates one of two guide templates when it is created, picked by the configuration file,
 * and adds the windows inside it to the window manager's list if there is a manager yet. A
 * configuration that cannot be read or parsed is logged and leads to the picture guide.
 */
#include "guides/guide_form.h"

#include <algorithm>

#include "foundation/windows/window_manager.h"
#include "guides/guide_files.h"
#include "platform/io/files.h"
#include "platform/log.h"

void GuideForm::OnCreate() {
  SceneObject& guide = (WantsVideos() ? videos : pictures).Instantiate(&Object());
  // The window manager may have gathered the scene's windows before this one was made.
  if (!ZMT_WindowManager::Inited()) return;
  std::vector<ZMT_BaseWindow*>& windows = ZMT_WindowManager::I().Windows;
  for (ZMT_BaseWindow* window : guide.GetAllBelow<ZMT_BaseWindow>()) {
    // The count keeps a window that the manager has already gathered from being listed twice.
    if (std::ranges::count(windows, window) == 0) windows.push_back(window);
  }
}

bool GuideForm::WantsVideos() const {
  const std::optional<std::string> text = Files::ReadData(config);
  if (!text) {
    Log::Warning("{} cannot be read, so the guide shows pictures", config);
    return false;
  }
  try {
    return VideoGuideConfig::From(LooseRecord(Data::Parse(*text, config))).UseVideoGuides;
  } catch (const DataError& error) {
    Log::Error("{}; the guide shows pictures", error.what());
    return false;
  }
}
