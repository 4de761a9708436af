#pragma once

#include <optional>

#include "foundation/singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

// The testers' overlay. It exists only on a tester's device or with cheats enabled, and then for the whole
// run.
class CheatsCanvas : public GlobalSingletonBehaviour<CheatsCanvas> {
 public:
  void OnCreate() override;
};

// An unseen button: a series of quick taps shows the overlay, and one more hides it.
class ChangeCanvasVisibilityButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void OnClick();
  void Show(bool shown);

  int _neededClicksAmountToShow = 5;
  float _secondsToResetClicksAmount = 2;
  float _cooldownSecondsToHide = 1;
  Button* _button = nullptr;
  CanvasGroup* _canvasGroup = nullptr;
  int _clicksAmount = 0;
  std::optional<double> _lastShowTime, _lastClickTime;
};
