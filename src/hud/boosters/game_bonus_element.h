#pragma once

#include "data/game_bonus.h"
#include "platform/gfx/sprite.h"
#include "platform/input/pointer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class GameBonusElement;
class Particles;

// The picture of a kind of booster, wherever it is shown; none for an unknown kind.
Sprite GetIconSprite(GameBonus::GameBonusTypes type);
// The same for rows and lists.
Sprite GetSmallIconSprite(GameBonus::GameBonusTypes type);
std::string GetLocalizedName(GameBonus::GameBonusTypes type);

// Names the running booster under the pointer. It is switched on and off rather than opened as a window.
class PanelBonusDescription : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(text, bubble); }
  void SetText(std::string description);
  // Stands at that point, on the side where there is room.
  void ShowAt(Vec2 point);

  GameBonusElement* CurrentElement = nullptr;

 private:
  Text* text = nullptr;
  SceneObject* bubble = nullptr;
};

// The icon of a running booster, with its time left.
class GameBonusElement : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override { HideDescription(); }
  void OnPointerDown(const PointerEvent&) override { ShowDescription(); }
  void OnPointerEnter(const PointerEvent&) override { ShowDescription(); }
  void OnPointerUp(const PointerEvent&) override { HideDescription(); }
  void OnPointerExit(const PointerEvent&) override { HideDescription(); }

  void Init(GameBonus::GameBonusTypes type);
  GameBonus::GameBonusTypes Type() const { return type_; }
  // Shows the time left; false once the booster is over.
  bool Refresh();
  void PlayEmptyEffect();

 private:
  void ShowDescription();
  void HideDescription();

  Image* iconImage = nullptr;
  Text* timeValueText = nullptr;
  Color greenColor, orangeColor, redColor;
  Particles* timeoutEffect = nullptr;

  GameBonus::GameBonusTypes type_{};
  int shownSeconds_ = 0;
  PanelBonusDescription* description_ = nullptr;
};
