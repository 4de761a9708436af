#pragma once

#include "objects/gates/gate_object.h"
#include "objects/resources/normal_resource_object.h"

// One of the two plates of a gate. A hero stands on it for its work time at most.
class ButtonObject : public NormalResourceObject {
 public:
  void Describe(Fields& fields) override;
  void Link() override;
  bool CanBeUsed() const override { return !Gate || !Gate->Opened(); }
  Routine Use(Handover callback) override;
  void UpdateWorkBar(bool active, float value);

  std::string GateID;
  ButtonGateObject* Gate = nullptr;
  // The same for both plates of a gate.
  int ButtonTag = 0;
  // While it is held, and for good once the gate is open.
  bool Activated = false;

 private:
  Sprite normalButton, pressedButton;
};
