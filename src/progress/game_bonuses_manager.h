#pragma once

#include <vector>

#include "data/game_bonus.h"
#include "foundation/random_block.h"
#include "foundation/singleton.h"

// Owns the current profile's running boosters, which count down in real time in every scene, and the two
// shuffle bags of the chest game. It writes them to the profile whenever losing them would cost the player.
class GameBonusesManager : public GlobalSingletonBehaviour<GameBonusesManager> {
 public:
  using Types = GameBonus::GameBonusTypes;

  // Starts a booster, or extends the running one of that kind.
  void StartBonus(Types type);
  bool BonuseIsActive(Types type);
  // In the order they were first started.
  const std::vector<GameBonus>& GetActiveBonuses();
  // The running booster of a kind; null once it is over. Do not keep the pointer across frames.
  const GameBonus* FindActive(Types type) const;
  static void RemoveUnactiveBonuses(std::vector<GameBonus>& bonuses);

  // Whether this chest game is won, and if so with what. Each draw is saved.
  bool DrawChest();
  Types DrawPrize();
  const RandomBlock<Types>& PrizeRandomBlock() const { return prizeRandomBlock; }
  const RandomBlock<bool>& ChestRandomBlock() const { return chestRandomBlock; }

  // Tops the bags up for the next level to play.
  void OnMapLoad();
  static void FillPrizeRandomBlock(RandomBlock<Types>& bag, int lastLevelPassed);
  static void FillChestRandomBlock(RandomBlock<bool>& bag, int lastLevelPassed);

  // Drops what is in memory for what the profile holds.
  void Clear() { OnProfileChanged(); }

 protected:
  void DoAwake() override;
  void DoDestroy() override { Save(); }

 private:
  Routine BonusWorker();
  void OnProfileChanged();
  void LoadRandomBlocks();
  void LoadBonuses();
  void Save();
  void SaveRandomBlocks();
  void SaveBonuses();

  std::vector<GameBonus> bonuses;
  RandomBlock<Types> prizeRandomBlock;
  RandomBlock<bool> chestRandomBlock;
};
