#pragma once

#include "objects/gates/gate_object.h"
#include "objects/resources/normal_resource_object.h"

// When it has been fetched, it flies to its gate.
class KeyObject : public NormalResourceObject {
 public:
  void Describe(Fields& fields) override;
  void Link() override;
  Routine Use(Handover callback) override;

  std::string GateID;
  GateObject* Gate = nullptr;

 private:
  Template keyPrefab;
};
