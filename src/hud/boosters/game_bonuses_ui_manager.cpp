/*
 * Keeps one icon for each kind of running booster. UpdateBonuses adds the icons that are lacking,
 * and OnUpdate refreshes them all and retires those whose booster is over. An expired icon leaves
 * the list at once but stays on the screen for a moment.
 */
#include "hud/boosters/game_bonuses_ui_manager.h"

#include "hud/boosters/game_bonus_element.h"
#include "progress/game_bonuses_manager.h"
#include "shell/audio_wrapper.h"

namespace {

// The icon stays for a moment under its expiry effect.
constexpr float kExpiryTime = 0.3f;

}  // namespace

void GameBonusesUIManager::Describe(Fields& fields) {
  FIELDS(gameBonusElementTemplate, bonusOverEffectTemplate, elementContainer);
}

void GameBonusesUIManager::UpdateBonuses() {
  for (const GameBonus& bonus : GameBonusesManager::I().GetActiveBonuses()) {
    // An icon that is already there is used again, so repeated calls make no duplicates.
    GameBonusElement* item = GetBonusElement(bonus.BonusType);
    if (!item) item = items.emplace_back(&gameBonusElementTemplate.Make<GameBonusElement>(elementContainer));
    item->Init(bonus.BonusType);
  }
}

void GameBonusesUIManager::OnUpdate() {
  for (GameBonusElement*& item : items) {
    // The entry is only emptied here, as erasing it would upset the loop. The nulls must be gone
    // before GetBonusElement runs, since it calls Type on every entry.
    if (!item->Refresh()) Expire(*std::exchange(item, nullptr));
  }
  std::erase(items, nullptr);
}

void GameBonusesUIManager::Expire(const GameBonusElement& item) {
  AudioWrapper::I().PlaySfx("booster_over");
  bonusOverEffectTemplate.Instantiate(elementContainer->Parent(), item.Object().WorldPosition());
  item.Object().DestroyAfter(kExpiryTime);
}

GameBonusElement* GameBonusesUIManager::GetBonusElement(GameBonus::GameBonusTypes type) const {
  const auto found = std::ranges::find(items, type, &GameBonusElement::Type);
  return found == items.end() ? nullptr : *found;
}
