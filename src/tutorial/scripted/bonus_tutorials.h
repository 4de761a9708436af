// The tutorials that point at a bonus bar.
#pragma once

#include "foundation/notification_center.h"
#include "tutorial/base_tutorial.h"

// Points at a bar from when it is full until any bonus is used.
class BonusTutorial : public BaseTutorial {
 public:
  void Launch() override;

 protected:
  // An empty `bonus` stands for any. `barOffset` is the bar's distance from the first.
  BonusTutorial(std::string bonus, float barOffset, std::string hintKey)
      : bonus_(std::move(bonus)), barOffset_(barOffset), hintKey_(std::move(hintKey)) {}

 private:
  void OnBonusCameAvailable(const std::string& bonusType);
  void OnBonusCameActive();

  std::string bonus_;
  float barOffset_;
  std::string hintKey_;
};

struct Tutorial_15 : BonusTutorial {
  Tutorial_15() : BonusTutorial("Resource", 75, "hint_11_2") {}
};

struct Tutorial_25 : BonusTutorial {
  Tutorial_25() : BonusTutorial("Work", 150, "hint_25_1") {}
};

struct Tutorial_35 : BonusTutorial {
  Tutorial_35() : BonusTutorial("Worker", 225, "hint_35_1") {}
};

// The speed bonus, and both ends of the first two portals that are built.
class Tutorial_06 : public BonusTutorial {
 public:
  Tutorial_06() : BonusTutorial("", 0, "hint_3_1") {}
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
