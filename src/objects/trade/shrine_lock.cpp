/*
 * Counts a shrine as cold only if the level has one.
 */
#include "objects/trade/shrine_lock.h"

#include "level/game_manager.h"

bool ShrineLock::IsCold(CredenceKind kind) {
  return GameManager::I().CredenceExist(kind) && !GameManager::I().CredenceFired(kind);
}
