/*
 * Shows a value as a bar by sliding the fill left by the share that is lacking: 30 of 120 with a
 * fill 200 wide gives x = -150.
 */
#include "hud/hud_bar.h"

#include "platform/ui/text.h"

void HudBar::Describe(Fields& fields) {
  FIELDS(Fill);
  OPTIONAL_FIELDS(DampFill, text);
}

void HudBar::OnCreate() {
  if (DampFill) DampFill->SetActive(false);
}

void HudBar::UpdateBar(float value, float maxValue, bool smooth) {
  // A maximum of zero would mean dividing by zero, so the bar stays as it was.
  if (maxValue == 0) return;
  if (text) text->text = fmt::format("{}/{}", static_cast<int>(value), static_cast<int>(maxValue));
  const float x = (Clamp01(value / maxValue) - 1) * Fill->RectSize().x;
  Fill->SetPosition({x, Fill->Position().y});
  if (DampFill && !smooth) DampFill->SetPosition({x, DampFill->Position().y});
}
