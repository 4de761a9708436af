#pragma once

#include <vector>

#include "data/game_bonus.h"
#include "platform/scene/event.h"

// The boosters that the current profile has won but not started, one slot for each kind. A map makes one at
// each visit. Every change is written to the profile at once.
class GameBonusesInventoryService {
 public:
  explicit GameBonusesInventoryService(int maxSlotAmount);

  // In the order their kinds came; a new kind takes the place of the one removed last.
  std::vector<GameBonusInventorySlot> Slots() const;
  int AmountOf(GameBonus::GameBonusTypes type) const;
  // What does not fit into the slot is lost.
  void AddAmount(int amount, GameBonus::GameBonusTypes type);
  void SubstractAmount(int amount, GameBonus::GameBonusTypes type);

  // A slot that is gone comes with an amount of 0.
  Event<GameBonusInventorySlot> BonusAmountChanged;

 private:
  // The size of `_slots` when the kind is not held.
  std::size_t PlaceOf(GameBonus::GameBonusTypes type) const;
  std::size_t TakeFreePlace();
  void Store(GameBonusInventorySlot changed);

  int _maxSlotAmount;
  // An emptied slot stays here to keep its place free.
  std::vector<GameBonusInventorySlot> _slots;
  std::vector<std::size_t> freePlaces_;
};
