#pragma once

#include <deque>

#include "foundation/singleton.h"
#include "meta/trophies/award_unlock_target.h"

class Image;
class Text;

// Keeps the awards won in a level until its end, and then shows them one by one.
class AwardShower : public LocalSingletonBehaviour<AwardShower> {
 public:
  void OnAwardUnlocked(const std::string& key, int level, int target) {
    unlockedAwards.push_back({key, level, target});
  }
  Routine DoShow();

 protected:
  void DoAwake() override;

 private:
  std::deque<AwardUnlockTarget> unlockedAwards;
};

// The window of a newly won award.
class PanelGameAward : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  void Init(const std::string& titleText, const std::string& descText, const Sprite& picture);
  void Ok();
  // Ends when the window has opened and closed again.
  Routine IEActive();

 private:
  Text* title = nullptr;
  Text* desc = nullptr;
  Image* icon = nullptr;
};
