/*
 * Keeps the held boosters in memory and writes the whole list back to the profile at each change.
 * Adding and subtracting find the place of the kind, change the amount there and end in Store,
 * which saves first and then tells the listeners. An emptied place keeps its index and waits in
 * freePlaces_ for a new kind, so the other kinds do not move.
 */
#include "meta/chest/game_bonuses_inventory_service.h"

#include "data/user_data.h"
#include "foundation/numbers.h"

GameBonusesInventoryService::GameBonusesInventoryService(int maxSlotAmount) : _maxSlotAmount(maxSlotAmount) {
  for (const GameBonusInventorySlot& stored : UserData::I().GetGameBonusesInvertorySlots()) {
    // Empty entries are dropped, and of two entries for one kind the first counts.
    if (stored.Amount > 0 && AmountOf(stored.Type) == 0) _slots.push_back(stored);
  }
}

std::vector<GameBonusInventorySlot> GameBonusesInventoryService::Slots() const {
  std::vector<GameBonusInventorySlot> held = _slots;
  std::erase_if(held, [](const GameBonusInventorySlot& slot) { return slot.Amount == 0; });
  return held;
}

int GameBonusesInventoryService::AmountOf(GameBonus::GameBonusTypes type) const {
  const std::size_t place = PlaceOf(type);
  return place < _slots.size() ? _slots[place].Amount : 0;
}

void GameBonusesInventoryService::AddAmount(int amount, GameBonus::GameBonusTypes type) {
  if (amount <= 0) return;
  const int held = AmountOf(type);
  const std::size_t place = held > 0 ? PlaceOf(type) : TakeFreePlace();
  // With a limit of 10, 8 held and 5 added give 10.
  _slots[place] = {.Amount = std::min(SaturatingAdd(held, amount), _maxSlotAmount), .Type = type};
  Store(_slots[place]);
}

void GameBonusesInventoryService::SubstractAmount(int amount, GameBonus::GameBonusTypes type) {
  const std::size_t place = PlaceOf(type);
  if (place == _slots.size()) return;
  _slots[place].Amount = std::max(_slots[place].Amount - amount, 0);
  // PlaceOf finds only slots with an amount, so a place that is already free cannot be listed
  // twice.
  if (_slots[place].Amount == 0) freePlaces_.push_back(place);
  Store(_slots[place]);
}

std::size_t GameBonusesInventoryService::PlaceOf(GameBonus::GameBonusTypes type) const {
  const auto holds = [type](const GameBonusInventorySlot& slot) {
    return slot.Amount > 0 && slot.Type == type;
  };
  return static_cast<std::size_t>(std::ranges::find_if(_slots, holds) - _slots.begin());
}

std::size_t GameBonusesInventoryService::TakeFreePlace() {
  if (freePlaces_.empty()) {
    _slots.emplace_back();
    return _slots.size() - 1;
  }
  const std::size_t place = freePlaces_.back();
  freePlaces_.pop_back();
  return place;
}

// Taken by value, so the slot stays intact even if a listener changes the list.
void GameBonusesInventoryService::Store(GameBonusInventorySlot changed) {
  UserData::I().SetGameBonusesInvertorySlots(Slots());
  BonusAmountChanged(changed);
}
