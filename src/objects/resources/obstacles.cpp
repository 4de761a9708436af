/*
 * Gives obstacles, swamps and reusable objects their own endings to the shared work. An obstacle
 * disappears, a swamp stays and becomes passable, and a reusable object is replaced by its next
 * state on the same node.
 */
#include "objects/resources/obstacles.h"

#include "level/game_manager.h"

void ObstacleObject::Complete(const Handover& callback) {
  callback(Resources);
  node->IsFree = true;
  Reward();
  Object().Destroy();
  ReportTask(KeyAction);
  Announce();
}

void SwampObject::Describe(Fields& fields) {
  ObstacleObject::Describe(fields);
  FIELDS(pepperedSwamp, isPeppered);
}

void SwampObject::OnStart() {
  // A swamp that starts out peppered is opened without score or task.
  if (isPeppered) BecomePassable();
}

void SwampObject::BecomePassable() {
  SetSprite(pepperedSwamp);
  isPeppered = true;
  node->IsFree = true;
  StopPing();
}

void SwampObject::Complete(const Handover& callback) {
  callback(Resources);
  BecomePassable();
  Reward();
  ReportTask(KeyAction);
  Announce();
}

void ReusableResourceObject::Describe(Fields& fields) {
  NormalResourceObject::Describe(fields);
  FIELDS(state, reusableObjectKey, differentDataForState);
}

std::string ReusableResourceObject::RowKey() const {
  // State 3 of a key "act_x" reads the row "act_x_03"; without separate data all states share the
  // plain key.
  return differentDataForState ? fmt::format("{}_{:02}", KeyAction, state) : KeyAction;
}

void ReusableResourceObject::Complete(const Handover& callback) {
  Reward();
  callback(Resources);
  ReportTask(KeyAction);
  // GetNextState does the replacing as well as the asking: it destroys this object, and the node
  // becomes free only when no next state was spawned.
  node->IsFree = GetNextState() == nullptr;
  Announce();
}

BaseInObject* ReusableResourceObject::GetNextState() {
  GameManager& game = GameManager::I();
  BaseInObject* next = game.SpawnObject(NextTemplateName(), node);
  if (next) {
    // The new object takes over layer, flip and scale, so that it stands just as the old one did.
    next->layerObject = layerObject;
    next->Flip = Flip;
    next->Object().SetScale(Object().Scale());
    game.AddObject(next);
  }
  Object().Destroy();
  return next;
}
