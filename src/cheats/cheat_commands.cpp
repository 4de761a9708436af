/*
 * Carries out the cheats that the keys and the panel share. Passing a level runs as a routine,
 * because the level has to be fetched before its result is recorded.
 */
#include "cheats/cheat_commands.h"

#include "data/level/level_parser.h"
#include "data/user_data.h"
#include "foundation/routine_helper.h"
#include "level/game_manager.h"
#include "shell/transition_manager.h"

namespace CheatCommands {
namespace {

constexpr int kGift = 10;

// Gives false, and records nothing, when the level does not exist or cannot be fetched.
RoutineOf<bool> Pass(int level) {
  if (!LevelParser::Exists(level) || !co_await LevelParser::GetLevel(level)) co_return false;
  UserData::I().SaveLevelDump(level, /*time=*/0, /*passed=*/true, /*earnedStars=*/3, /*score=*/0);
  co_return true;
}

Routine PassingAndMoving(int level, int next) {
  if (co_await Pass(level)) TransitionManager::I().LoadLevel(next, true);
}

Routine PassingAll(bool seeComics) {
  for (int level = 1; level <= UserData::COUNT_LEVELS_IN_GAME; ++level) {
    const int comics = TransitionManager::GetComicsNumber(level);
    if (seeComics && comics > 0) UserData::I().SetComicsStatus(comics, true);
    // The first level that cannot be passed ends the loop, but the scene still restarts to show
    // what was recorded.
    if (!co_await Pass(level)) break;
  }
  TransitionManager::I().RestartScene();
}

}  // namespace

void PassAndMove(int step) {
  const int level = TransitionManager::I().TargetLevel, next = level + step;
  // From level 1 a step of -1 gives 0, so nothing runs.
  if (next >= 1 && next <= UserData::COUNT_LEVELS_IN_GAME) RoutineHelper::Run(PassingAndMoving(level, next));
}

void PassAllLevels(bool seeComics) { RoutineHelper::Run(PassingAll(seeComics)); }

void AddTenOf(const std::vector<Resource::Types>& types) {
  std::vector<Resource> gift;
  for (const Resource::Types type : types) gift.emplace_back(type, kGift);
  GameManager::I().AddResources(gift, false);
}

}  // namespace CheatCommands
