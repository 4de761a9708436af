/*
 * Collects awards as they are unlocked and later shows them in one window, in the order won. The
 * game GUI gets the showing routine as a callback, and that routine waits for each window to close
 * before it fills the next.
 */
#include "meta/trophies/award_shower.h"

#include "foundation/windows/window_manager.h"
#include "hud/game_gui_manager.h"
#include "level/game_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/award_handler.h"

void AwardShower::DoAwake() {
  AwardHandler::I().OnAwardUnlocked.Subscribe(this, &AwardShower::OnAwardUnlocked);
  GameGUIManager::I().ShowAwards = [this] { return DoShow(); };
}

Routine AwardShower::DoShow() {
  auto& panel = ZMT_WindowManager::I().Panel<PanelGameAward>();
  // The entry is removed only after its window has closed, because the loop body holds a reference
  // to it across the wait.
  for (; !unlockedAwards.empty(); unlockedAwards.pop_front()) {
    const AwardUnlockTarget& award = unlockedAwards.front();
    panel.Init(award.Name(), award.Description(), award.Icon());
    ZMT_WindowManager::I().OpenWindow(nullptr, nullptr, "PanelGameAward", /*force=*/false, /*modal=*/false,
                                      /*invertingClip=*/false);
    co_await panel.IEActive();
  }
  co_await NextFrame();
}

void PanelGameAward::Describe(Fields& fields) {
  FIELDS(title, desc, icon);
  ACTION(Ok);
}

void PanelGameAward::OnEnable() { GameManager::I().IsFinishPanel = true; }

void PanelGameAward::Init(const std::string& titleText, const std::string& descText, const Sprite& picture) {
  title->text = titleText;
  desc->text = descText;
  icon->sprite = picture;
}

void PanelGameAward::Ok() { ZMT_WindowManager::I().Close("PanelGameAward"); }

Routine PanelGameAward::IEActive() {
  // Without this first wait, a window that is not active yet would count as closed already.
  co_await Until([this] { return Object().IsActive(); });
  co_await Until([this] { return !Object().IsActive(); });
}
