/*
 * Decides whether the overlay may exist, and shows or hides it by counting taps in real time. The
 * canvas group's alpha is also the record of whether the overlay is shown.
 */
#include "cheats/cheats_canvas.h"

#include "services/testers.h"
#include "shell/project_settings.h"

namespace {

// A moment that never came counts as long ago, so the first tap starts a series.
bool IsLongerAgo(std::optional<double> moment, float seconds) {
  return !moment || Time::RealNow() - *moment > seconds;
}

}  // namespace

void CheatsCanvas::OnCreate() {
  if (!ProjectSettings::I().isCheatEnabled && !TestersFeatures::IsTester()) return Object().Destroy();
  SingletonBehaviour::OnCreate();
}

void ChangeCanvasVisibilityButton::Describe(Fields& fields) {
  FIELDS(_neededClicksAmountToShow, _secondsToResetClicksAmount, _cooldownSecondsToHide, _button,
         _canvasGroup);
}

void ChangeCanvasVisibilityButton::OnCreate() {
  _button->onClick.Subscribe(this, &ChangeCanvasVisibilityButton::OnClick);
  // Brings pointer blocking into line with the initial alpha.
  Show(_canvasGroup->alpha > 0);
}

void ChangeCanvasVisibilityButton::OnClick() {
  if (_canvasGroup->alpha > 0) {
    // With the default second of cooldown, a hasty sixth tap does not hide what the fifth has just
    // shown.
    if (IsLongerAgo(_lastShowTime, _cooldownSecondsToHide)) Show(false);
    return;
  }
  // The pause is measured from the previous tap, so by default five taps 1.5 seconds apart still
  // count.
  _clicksAmount = IsLongerAgo(_lastClickTime, _secondsToResetClicksAmount) ? 1 : _clicksAmount + 1;
  _lastClickTime = Time::RealNow();
  if (_clicksAmount != _neededClicksAmountToShow) return;
  Show(true);
  _clicksAmount = 0;
  _lastShowTime = Time::RealNow();
}

void ChangeCanvasVisibilityButton::Show(bool shown) {
  _canvasGroup->alpha = shown ? 1 : 0;
  _canvasGroup->blocksPointer = shown;
}
