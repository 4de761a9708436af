#include "objects/gates/key_object.h"

void KeyObject::Describe(Fields& fields) {
  NormalResourceObject::Describe(fields);
  FIELDS(keyPrefab);
}

void KeyObject::Link() {
  NormalResourceObject::Link();
  Gate = Linked<GateObject>(GateID);
}

// All must come, but only the last stays to do the work.
Routine KeyObject::Use(Handover callback) {
  co_await WaitForCrew();
  if (!CountOff()) co_return;
  PlayOnEndUse();
  AddScore(kPointsPerUnit * (Units(RequiredResources) + Units(Resources)));
  co_await NormalResourceObject::Use(callback);
  Gate->DoOpen(Position(), keyPrefab);
}
