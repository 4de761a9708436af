#include "guides/guide_window.h"

#include "foundation/windows/window_manager.h"
#include "level/game_manager.h"

void ReleaseGuidePause() {
  if (!GameManager::Inited()) return;
  GameManager::I().SetIsPause(ZMT_WindowManager::Inited() &&
                              ZMT_WindowManager::I().IsOpenOrOpening("PanelPause"));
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
