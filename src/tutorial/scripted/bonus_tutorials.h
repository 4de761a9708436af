// The tutorials that point at a bonus bar.
#pragma once

#include "foundation/notification_center.h"
#include "hud/game_gui_manager.h"
#include "tutorial/base_tutorial.h"

// Points at a bar from when it is full until any bonus is used.
class BonusTutorial : public BaseTutorial {
 public:
  void Launch() override;

 protected:
  // An empty `bonus` stands for any. `bar` is the one pointed at.
  BonusTutorial(std::string bonus, BonusBar* (GameGUIManager::*bar)() const, std::string hintKey)
      : bonus_(std::move(bonus)), bar_(bar), hintKey_(std::move(hintKey)) {}

 private:
  void OnBonusCameAvailable(const std::string& bonusType);
  void OnBonusCameActive();

  std::string bonus_;
  BonusBar* (GameGUIManager::*bar_)() const;
  std::string hintKey_;
};

struct Tutorial_15 : BonusTutorial {
  Tutorial_15() : BonusTutorial("Resource", &GameGUIManager::ResourceBar, "hint_11_2") {}
};

struct Tutorial_25 : BonusTutorial {
  Tutorial_25() : BonusTutorial("Work", &GameGUIManager::WorkBar, "hint_25_1") {}
};

struct Tutorial_35 : BonusTutorial {
  Tutorial_35() : BonusTutorial("Worker", &GameGUIManager::WorkerBar, "hint_35_1") {}
};

// The speed bonus, and both ends of the first two portals that are built.
class Tutorial_06 : public BonusTutorial {
 public:
  Tutorial_06() : BonusTutorial("", &GameGUIManager::SpeedBar, "hint_3_1") {}
  void Describe(Fields& fields) override { ACTION(OnPortalActivated); }
  void Launch() override;

 private:
  void OnPortalActivated(const Notification& notification);

  int countActivate = 0;
};

// A word on the bars, at the start.
struct Tutorial_18 : BaseTutorial {
  void Launch() override;
};
