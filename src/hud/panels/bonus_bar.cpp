/*
 * Turns the events of one LevelBonus into the look of its button. Charging and spending each have
 * an image, and each handler switches off what the other one showed. The button can be pressed
 * only after a charge update has reached its maximum. The pulse is a routine that Ping starts and
 * StopAnimation ends.
 */
#include "hud/panels/bonus_bar.h"

#include "level/level_bonus.h"
#include "platform/anim/particles.h"
#include "platform/anim/tween_components.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

constexpr float kPulseSeconds = 0.6f;
constexpr float kRestSeconds = 3;

}  // namespace

void BonusBar::Describe(Fields& fields) {
  FIELDS(fillImage, spendFillImage, effectFill, effectFilled, effectPuff);
}

void BonusBar::Follow(LevelBonus& bonus) {
  Object().SetActive(bonus.Need);
  bonus.OnCharging.Subscribe(this, &BonusBar::UpdateFillBar);
  bonus.OnSpending.Subscribe(this, &BonusBar::UpdateSpendBar);
  bonus.OnFilled.Subscribe(this, &BonusBar::Ping);
  bonus.OnActivated.Subscribe(this, &BonusBar::StopAnimation);
  bonus.OnBoosted.Subscribe(this, &BonusBar::PlayPuffEffect);
}

void BonusBar::UpdateFillBar(float value, float maxValue) {
  effectFill->SetActive(true);
  spendFillImage->Object().Parent()->SetActive(false);
  fillImage->fill = value / maxValue;
  // The effect follows the edge of the fill: an image 200 high that is 0.25 full puts it at y 50.
  effectFill->SetPosition({effectFill->Position().x, fillImage->Object().RectSize().y * fillImage->fill});
  SetReady(value >= maxValue);
}

void BonusBar::UpdateSpendBar(float value, float maxValue) {
  effectFill->SetActive(false);
  spendFillImage->Object().Parent()->SetActive(true);
  spendFillImage->fill = value / maxValue;
  fillImage->fill = 0;
  SetReady(false);
}

void BonusBar::Ping() {
  // A second Pulsing beside the first would play and reset the same tween out of step.
  StopRoutines();
  StartRoutine(Pulsing());
}

void BonusBar::StopAnimation() {
  StopRoutines();
  // The routine may have been stopped in the middle of a beat, so the scale is put back here.
  Rest();
}

void BonusBar::PlayPuffEffect() {
  effectPuff->Stop();
  effectPuff->Play();
}

void BonusBar::SetReady(bool ready) {
  effectFilled->SetActive(ready);
  Object().Require<Button>().interactable = ready;
}

void BonusBar::Rest() {
  auto& tween = Object().Require<TweenScale>();
  tween.SetEnabled(false);
  tween.ResetToBeginning();
  Object().SetScale(1);
}

Routine BonusBar::Pulsing() {
  // One round takes 0.6 seconds of pulse and 3 of rest. The loop has no end of its own and runs
  // until StopRoutines.
  for (;;) {
    Object().Require<TweenScale>().PlayForward();
    co_await Seconds(kPulseSeconds);
    Rest();
    co_await Seconds(kRestSeconds);
  }
}

void RadialBar::Describe(Fields& fields) { FIELDS(fillImage, iconImage); }
void RadialBar::SetIcon(const Sprite& icon) { iconImage->sprite = icon; }
void RadialBar::UpdateBar(float value, float maxValue) { fillImage->fill = value / maxValue; }
