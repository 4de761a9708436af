/*
 * Keeps boosters and two shuffle bags in memory, loads them when the profile changes and writes
 * them back at checkpoints, after draws and when a booster starts. A routine counts the boosters
 * down, while the calls that read or save the list weed out those that are over. The bags are
 * topped up on each map load, by fill functions that leave alone what is already there.
 */
#include "progress/game_bonuses_manager.h"

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "foundation/numbers.h"
#include "progress/checkpoints.h"

namespace {

using enum GameBonus::GameBonusTypes;

struct Prize {
  GameBonus::GameBonusTypes type;
  int fromLevel;
  int copies;
};

constexpr std::array kPrizes = {
    Prize{CharacterMoveSpeed, 1, 8},
    Prize{CharacterWorkSpeed, 1, 8},
    Prize{BuildsCost, 3, 5},
    Prize{TwoWorkers, 4, 3},
    Prize{Market, 7, 7},
    Prize{EnemyCost, 9, 5},
    Prize{LevelBonusCooldown, 13, 4},
    Prize{LevelBonusDuration, 13, 4},
};

// Before this level every chest game is won; from it on, three of five.
constexpr int kFirstLevelWithBlanks = 4;
constexpr int kWinsPerRound = 3;
constexpr int kBlanksPerRound = 2;

template <class T>
void TopUp(RandomBlock<T>& bag, void (*fill)(RandomBlock<T>&, int)) {
  // Notes the level that the bag was last filled for.
  bag.LevelNumber = UserData::I().GetLastLevelPassed();
  fill(bag, bag.LevelNumber);
}

template <class T>
RandomBlock<T> StoredOrNew(const RandomBlock<T>* stored, void (*fill)(RandomBlock<T>&, int)) {
  // A stored bag comes back as it was, even if levels have been passed since; OnMapLoad brings it
  // up to date.
  if (stored) return *stored;
  RandomBlock<T> bag;
  TopUp(bag, fill);
  return bag;
}

}  // namespace

void GameBonusesManager::DoAwake() {
  StartRoutine(BonusWorker());
  SaveAtCheckpoints(this, [this] { Save(); });
  PlayerProfileManager::I().OnProfileChanged.Subscribe(this, &GameBonusesManager::OnProfileChanged);
  OnProfileChanged();
}

Routine GameBonusesManager::BonusWorker() {
  for (;;) {
    co_await RealSeconds(1);
    // Entries are only counted here, not erased, so one that is over goes on counting until the
    // next removal. Saturation keeps it from wrapping round.
    for (GameBonus& bonus : bonuses) bonus.TimeDown = SaturatingAdd(bonus.TimeDown, -1);
  }
}

void GameBonusesManager::StartBonus(Types type) {
  // A booster that ran out long ago must not eat into the new one.
  RemoveUnactiveBonuses(bonuses);
  const auto running = std::ranges::find(bonuses, type, &GameBonus::BonusType);
  if (running != bonuses.end()) {
    // Extending the entry keeps one per kind, and FindActive looks only at the first it finds.
    running->AddDuration(GameBonus::BASE_DURATION);
  } else {
    bonuses.emplace_back(type);
  }
  SaveBonuses();
}

bool GameBonusesManager::BonuseIsActive(Types type) {
  RemoveUnactiveBonuses(bonuses);
  return FindActive(type) != nullptr;
}

const std::vector<GameBonus>& GameBonusesManager::GetActiveBonuses() {
  RemoveUnactiveBonuses(bonuses);
  return bonuses;
}

const GameBonus* GameBonusesManager::FindActive(Types type) const {
  const auto found = std::ranges::find(bonuses, type, &GameBonus::BonusType);
  // Being const, this cannot weed the list first, so it checks for a finished booster itself.
  return found == bonuses.end() || found->BonusOver() ? nullptr : &*found;
}

void GameBonusesManager::RemoveUnactiveBonuses(std::vector<GameBonus>& bonuses) {
  std::erase_if(bonuses, [](const GameBonus& bonus) { return bonus.BonusOver(); });
}

bool GameBonusesManager::DrawChest() {
  const bool won = chestRandomBlock.Next();
  // Saved before the result is handed out, so that a restart goes on from after this draw instead
  // of repeating it.
  SaveRandomBlocks();
  return won;
}

GameBonus::GameBonusTypes GameBonusesManager::DrawPrize() {
  const Types prize = prizeRandomBlock.Next();
  SaveRandomBlocks();
  return prize;
}

void GameBonusesManager::OnMapLoad() {
  TopUp(prizeRandomBlock, FillPrizeRandomBlock);
  TopUp(chestRandomBlock, FillChestRandomBlock);
}

void GameBonusesManager::FillPrizeRandomBlock(RandomBlock<Types>& bag, int lastLevelPassed) {
  for (const Prize& prize : kPrizes) {
    // A kind already in the template is skipped, so repeated calls do not pile up copies. After
    // level 3 the bag has the two character speeds and BuildsCost, with 8, 8 and 5 copies; level 4
    // adds TwoWorkers with 3 and leaves the others as they are.
    if (lastLevelPassed >= prize.fromLevel && std::ranges::count(bag.TemplateItems, prize.type) == 0) {
      bag.AddTemplateItem(prize.type, prize.copies);
    }
  }
}

void GameBonusesManager::FillChestRandomBlock(RandomBlock<bool>& bag, int lastLevelPassed) {
  const bool hasBlanks = lastLevelPassed >= kFirstLevelWithBlanks;
  const int wins = hasBlanks ? kWinsPerRound : 1;
  // Enough wins means that the bag already suits the level, and a round in progress goes on. A bag
  // from level 3 has one win; at level 4 three are needed, so it is emptied and rebuilt with two
  // blanks and three wins.
  if (std::ranges::count(bag.TemplateItems, true) >= wins) return;
  bag.TemplateItems.clear();
  bag.Items.clear();
  if (hasBlanks) bag.AddTemplateItem(false, kBlanksPerRound);
  bag.AddTemplateItem(true, wins);
}

void GameBonusesManager::OnProfileChanged() {
  // DoAwake calls this directly as well, perhaps with no profile chosen yet; the change event then
  // does the loading.
  if (!PlayerProfileManager::I().GetCurrentProfile()) return;
  LoadRandomBlocks();
  LoadBonuses();
}

void GameBonusesManager::LoadRandomBlocks() {
  prizeRandomBlock = StoredOrNew(UserData::I().GetPrizeRandomBlock(), FillPrizeRandomBlock);
  chestRandomBlock = StoredOrNew(UserData::I().GetChestRandomBlock(), FillChestRandomBlock);
}

void GameBonusesManager::LoadBonuses() {
  bonuses = UserData::I().GetGameBonuses();
  RemoveUnactiveBonuses(bonuses);
}

void GameBonusesManager::Save() {
  SaveRandomBlocks();
  SaveBonuses();
}

// Each write waits for the disk, so only what has changed is written.
void GameBonusesManager::SaveRandomBlocks() {
  UserData& user = UserData::I();
  // Null means that the profile has no bag yet, so the first save always writes one.
  if (const auto* stored = user.GetPrizeRandomBlock(); !stored || *stored != prizeRandomBlock) {
    user.SetPrizeRandomBlock(prizeRandomBlock);
  }
  if (const auto* stored = user.GetChestRandomBlock(); !stored || *stored != chestRandomBlock) {
    user.SetChestRandomBlock(chestRandomBlock);
  }
}

void GameBonusesManager::SaveBonuses() {
  // Weeded before the comparison, so that finished boosters are not written.
  RemoveUnactiveBonuses(bonuses);
  if (UserData::I().GetGameBonuses() != bonuses) UserData::I().SetGameBonuses(bonuses);
}
