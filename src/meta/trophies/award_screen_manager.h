#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/gfx/sprite.h"
#include "platform/input/pointer.h"

class Text;
class TweenComponent;

// The trophy of one tier of an award. It tells about itself while it is pointed at.
class AwardUI : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override { FIELDS(baseKey, level); }
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

  void Init(bool unlocked);
  const std::string& Key() const { return baseKey; }
  int Level() const { return level; }

 private:
  std::string baseKey;
  int level = 1;
};

// The name and description beside a trophy, on whichever side has room.
class PanelAward : public Component {
 public:
  static constexpr float OFFSET_TOP = 50, OFFSET_RIGHT = 50, OFFSET_BOT = -50, OFFSET_LEFT = -50;

  void Describe(Fields& fields) override;
  // `position` is the trophy's, from the bottom left of the view.
  void Init(const std::string& titleText, const std::string& descText, Vec2 position);

 private:
  Text* title = nullptr;
  Text* desc = nullptr;
};

// The trophy room. It goes back to the scene that it was opened from.
class AwardScreenManager : public LocalSingletonBehaviour<AwardScreenManager> {
 public:
  // The preference that tells that some player on this device has won everything.
  static constexpr const char* AWARDS_UNLOCKED = "all_awards_unlocked";

  // Lasts for the run.
  static bool& IsOpenedFromMap();

  void Describe(Fields& fields) override;
  void OnStart() override;

  void OnButtonBackClick();
  void Show(const AwardUI& award);
  void Hide() { panelAward->Object().SetActive(false); }
  const Sprite& DisabledAwardSprite() const { return disabledAwardSprite; }

 private:
  std::vector<AwardUI*> awards;
  TweenComponent* backButton = nullptr;
  Sprite disabledAwardSprite;
  PanelAward* panelAward = nullptr;
};
