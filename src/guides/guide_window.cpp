/*
 * Opens and closes the guide's window and settles whether the level may run again.
 * ReleaseGuidePause works the pause out anew from the listed windows, so a guide closed over a
 * pausing window leaves the level held, while ContinueGame clears the pause without looking.
 */
#include "guides/guide_window.h"

#include <algorithm>

#include "foundation/windows/window_manager.h"
#include "hud/windows/panel_start.h"
#include "level/game_manager.h"

namespace {

bool PausingWindowOpen() {
  if (!ZMT_WindowManager::Inited()) return false;
  return std::ranges::any_of(ZMT_WindowManager::I().Windows, [](const ZMT_BaseWindow* window) {
    // Entries that are no longer alive are skipped before their object is touched.
    if (!Alive(window) || !window->Object().Get<PausingPanel>()) return false;
    return window->State == ZMT_WindowStates::Open || window->State == ZMT_WindowStates::Opening;
  });
}

}  // namespace

void ReleaseGuidePause() {
  if (GameManager::Inited()) GameManager::I().SetIsPause(PausingWindowOpen());
}

void PanelGuideView::Describe(Fields& fields) {
  ACTION(Open);
  fields.Action("CloseGuide", this, &PanelGuideView::Close);
}

void PanelGuideView::Open() { ZMT_WindowManager::I().OpenModal(kGuideWindow); }

void PanelGuideView::Close() {
  ReleaseGuidePause();
  ZMT_WindowManager::I().Close(kGuideWindow);
}

void ContinueGame::Continue() { GameManager::I().SetIsPause(false); }
