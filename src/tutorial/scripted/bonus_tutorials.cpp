#include "tutorial/scripted/bonus_tutorials.h"

#include "hud/game_gui_manager.h"
#include "hud/panels/bonus_bar.h"
#include "level/game_manager.h"
#include "objects/buildings/build_object_controller.h"
#include "objects/buildings/portal_object.h"
#include "platform/anim/tween_components.h"

namespace {

// The bars may still be sliding in, so the arrow goes where they come to rest.
void PointAtBar(BaseTutorial& tutorial, float barOffset) {
  constexpr Vec2 kBottom{0.5f, 0};
  constexpr float kAboveBar = 120;
  const Vec2 bars = GameGUIManager::I().SpeedBar()->Object().Parent()->Require<TweenPosition>().to;
  tutorial.MoveArrowUI(bars + Vec2(barOffset, 0), kBottom, kBottom, ArrowSide::Top, kAboveBar);
}

}  // namespace

void BonusTutorial::Launch() {
  BaseTutorial::Launch();
  Listen(GameManager::I().OnBonusCameAvailable, &BonusTutorial::OnBonusCameAvailable);
}

void BonusTutorial::OnBonusCameAvailable(const std::string& bonusType) {
  if (!bonus_.empty() && bonusType != bonus_) return;
  EndStep();
  PointAtBar(*this, barOffset_);
  HideHint();
  ShowHint(hintKey_, HintPlace::OverBars());
  Listen(GameManager::I().OnBonusCameActive, &BonusTutorial::OnBonusCameActive);
}

void BonusTutorial::OnBonusCameActive() {
  EndStep();
  HideHint();
  HideLastArrow();
}

void Tutorial_06::Launch() {
  BonusTutorial::Launch();
  StartObserveEvent("OnPortalActivated");
}

void Tutorial_06::OnPortalActivated(const Notification& notification) {
  constexpr int kPortalsShown = 2;
  const auto& portal = notification.sender->Object().Require<PortalObject>();
  PointAt(&portal, ArrowSide::LeftBot);
  if (portal.MirrorPortalController)
    PointAt(portal.MirrorPortalController->BaseBuildObject, ArrowSide::LeftBot);
  // The hint about the bar may still be open, and would keep its text.
  HideHint();
  ShowHint("hint_6_1", HintPlace::Top(-300), kReadingTime, [this] {
    HideArrows();
    if (++countActivate == kPortalsShown) StopTutorial();
  });
}

void Tutorial_18::Launch() {
  constexpr float kResourceBar = 75;
  BaseTutorial::Launch();
  PointAtBar(*this, kResourceBar);
  ShowLastHint("hint_18_1", HintPlace::OverBars());
}
