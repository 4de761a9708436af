#pragma once

#include "platform/gfx/sprite.h"
#include "platform/scene/component.h"

class Image;
class LevelBonus;
class Particles;

enum class BonusTypes { Resource, Speed, Time, Work };

// The button of one bonus of the level: it fills while the bonus charges, glows when it can be tapped, and
// drains while it runs. Its object also has a Button and a TweenScale.
class BonusBar : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { SetReady(false); }

  // Shows that bonus from now on, or hides if the level does not use it.
  void Follow(LevelBonus& bonus);
  void UpdateFillBar(float value, float maxValue);
  void UpdateSpendBar(float value, float maxValue);
  void Ping();
  void StopAnimation();
  void PlayPuffEffect();

  Event<BonusTypes> OnClickEvent;

 private:
  void SetReady(bool ready);
  void Rest();
  Routine Pulsing();

  Image* fillImage = nullptr;
  Image* spendFillImage = nullptr;
  SceneObject* effectFill = nullptr;
  SceneObject* effectFilled = nullptr;
  Particles* effectPuff = nullptr;
};

// A circular bar around an icon.
class RadialBar : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetIcon(const Sprite& icon);
  void UpdateBar(float value, float maxValue);

 private:
  Image* fillImage = nullptr;
  Image* iconImage = nullptr;
};
