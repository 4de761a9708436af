/*
 * Frees captives once the crew has finished its work. TrapObject opens, brings in Vozer if she is
 * not there yet and stays in the scene with its node free, while CaptiveObject has the camp spawn
 * a runner at its place and then destroys itself.
 */
#include "objects/creatures/traps.h"

#include "level/base_character.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "objects/buildings/camp_object.h"
#include "platform/anim/particles.h"

namespace {
constexpr float kOpeningTime = 0.2f;
}  // namespace

void TrapObject::Describe(Fields& fields) {
  NormalResourceObject::Describe(fields);
  FIELDS(trapPart, vozerPos);
  OPTIONAL_FIELDS(effectOpen);
}

Vec2 TrapObject::VozerPlace() {
  if (vozerPos) return *vozerPos;
  const SceneObject* point = GetFirstFreePoint(Position(), true);
  return point ? point->WorldPosition() : Position();
}

Routine TrapObject::Use(Handover) {
  if (!co_await WorkTogether()) co_return;
  // Shut before the opening delay, so CanBeUsed is already false while the trap opens.
  canBeUsed_ = false;
  if (effectOpen) effectOpen->Play();
  co_await Seconds(kOpeningTime);
  Reward();
  trapPart->SetActive(false);
  // A reference to the manager's own pointer: after SpawnVozer has filled it, the lines below work
  // on the new character.
  BaseCharacter*& vozer = GameResourceManager::I().Vozer;
  if (!vozer) {
    GameManager::I().campObject()->SpawnVozer(VozerPlace());
    vozer->LastPassedNode = node;
  }
  // Cheering would make her drop an errand.
  if (vozer->Stage() == BaseCharacter::Stages::Ready || vozer->Stage() == BaseCharacter::Stages::Free)
    vozer->BeHappy();
  PlaySound("trap02");
  node->IsFree = true;
  ReportTask(KeyAction);
  Announce();
}

void CaptiveObject::Complete(const Handover&) {
  GameManager::I().campObject()->SpawnFakeWorker(Position(), node);
  Reward();
  node->IsFree = true;
  Object().Destroy();
  ReportTask(KeyAction);
  PlaySound("trap01");
  Announce();
}
