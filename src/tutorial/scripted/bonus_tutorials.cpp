#include "tutorial/scripted/bonus_tutorials.h"

#include "hud/game_gui_manager.h"
#include "hud/panels/bonus_bar.h"
#include "level/game_manager.h"
#include "objects/buildings/build_object_controller.h"
#include "objects/buildings/portal_object.h"
#include "platform/anim/tween_components.h"
#include "platform/ui/layout_group.h"

namespace {

// The bars may still be sliding in, so the arrow goes where they come to rest.
void PointAtBar(BaseTutorial& tutorial, BonusBar* (GameGUIManager::*bar)() const) {
  constexpr Vec2 kBottom{0.5f, 0};
  constexpr float kAboveBar = 120;
  SceneObject& shown = (GameGUIManager::I().*bar)()->Object();
  SceneObject& row = *shown.Parent();
  // The row stands only the bars that the level uses side by side.
  LayoutGroup::RebuildBelow(row);
  tutorial.MoveArrowUI(row.Require<TweenPosition>().to + shown.Position(), kBottom, kBottom, ArrowSide::Top,
                       kAboveBar);
}

}  // namespace

void BonusTutorial::Launch() {
  BaseTutorial::Launch();
  Listen(GameManager::I().OnBonusCameAvailable, &BonusTutorial::OnBonusCameAvailable);
}

void BonusTutorial::OnBonusCameAvailable(const std::string& bonusType) {
  if (!bonus_.empty() && bonusType != bonus_) return;
  EndStep();
  PointAtBar(*this, bar_);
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
  // It shows the pair that was just built, and asks for nothing.
  KeepHint();
}

void Tutorial_18::Launch() {
  BaseTutorial::Launch();
  PointAtBar(*this, &GameGUIManager::ResourceBar);
  ShowLastHint("hint_18_1", HintPlace::OverBars());
}
