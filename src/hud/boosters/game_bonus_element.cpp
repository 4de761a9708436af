/*
 * Draws one running booster as an icon with a countdown, and names it in a shared panel while the
 * pointer is on it. Init binds the element to a kind of booster; after that Refresh looks the
 * booster up by kind at each call and keeps no pointer to it. The panel remembers in
 * CurrentElement which element it speaks for.
 */
#include "hud/boosters/game_bonus_element.h"

#include "data/text/localization_manager.h"
#include "foundation/strings.h"
#include "foundation/windows/window_manager.h"
#include "platform/anim/particles.h"
#include "progress/game_bonuses_manager.h"

namespace {

// In seconds: 360 is green, 359 and 180 are orange, 179 is red.
constexpr int kGreenFrom = 360;
constexpr int kRedBelow = 180;

}  // namespace

// The sprite's path contains the enumerator's name, so renaming an enumerator means renaming its
// pictures too.
Sprite GetIconSprite(GameBonus::GameBonusTypes type) {
  return Sprite::Find(fmt::format("boosters/{}", EnumName(type)));
}

Sprite GetSmallIconSprite(GameBonus::GameBonusTypes type) {
  return Sprite::Find(fmt::format("boosters/{}_small", EnumName(type)));
}

std::string GetLocalizedName(GameBonus::GameBonusTypes type) {
  return LocalizationManager::GetLocalizedString(GameBonus::NameKey(type));
}

void PanelBonusDescription::SetText(std::string description) { text->text = std::move(description); }

void PanelBonusDescription::ShowAt(Vec2 point) {
  Object().SetActive(true);
  Object().SetWorldPosition(point);
  // Half the width the bubble can move in; it must not be negative, or the clamp below has no
  // valid range. With a parent of 1000 and a bubble of 200 the room is 400, so at x = 450 the
  // bubble shifts by -50.
  const float room = (Object().Parent()->RectSize().x - bubble->RectSize().x) / 2;
  // The last call may have left the offset negative, so only its size is used.
  const float lift = std::abs(bubble->Position().y);
  bubble->SetPosition({std::clamp(point.x, -room, room) - point.x, point.y > 0 ? -lift : lift});
}

void GameBonusElement::Describe(Fields& fields) {
  FIELDS(iconImage, timeValueText, greenColor, orangeColor, redColor, timeoutEffect);
}

void GameBonusElement::Init(GameBonus::GameBonusTypes type) {
  type_ = type;
  iconImage->sprite = GetSmallIconSprite(type);
  Refresh();
}

bool GameBonusElement::Refresh() {
  const GameBonus* bonus = GameBonusesManager::I().FindActive(type_);
  if (!bonus) return false;
  const int seconds = bonus->TimeDown;
  // The text is rebuilt only when the number of seconds changes, though Refresh runs at every
  // update.
  if (std::exchange(shownSeconds_, seconds) != seconds) {
    timeValueText->text = Strings::MinutesAndSeconds(seconds);
    timeValueText->color = seconds >= kGreenFrom ? greenColor : seconds < kRedBelow ? redColor : orangeColor;
  }
  return true;
}

void GameBonusElement::PlayEmptyEffect() { timeoutEffect->Play(); }

void GameBonusElement::ShowDescription() {
  description_ = &ZMT_WindowManager::I().Panel<PanelBonusDescription>();
  description_->CurrentElement = this;
  description_->SetText(GetLocalizedName(type_));
  description_->ShowAt(Object().WorldPosition());
}

void GameBonusElement::HideDescription() {
  // Another element may have claimed the shared panel since, and then it must stay open.
  if (Alive(description_) && description_->CurrentElement == this) description_->Object().SetActive(false);
}
