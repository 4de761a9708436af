#pragma once

#include "objects/buildings/build_object.h"

// One of a pair. Building either builds both, and characters then step from one to the other.
class PortalObject : public PassageBuilding {
 public:
  PortalObject() : PassageBuilding("PortalKey") {}
  void Describe(Fields& fields) override;
  void Link() override;
  void OnStart() override;

  void Transfer(BaseCharacter* gnome) const;
  // What is wrong with its pairing, if anything: a portal should have exactly one mirror. One without stays
  // alone and is built alone; of several, it joins the first.
  std::optional<std::string> PairingFault() const;

  BuildObjectController* MirrorPortalController = nullptr;

 private:
  // Null for a portal that stands alone.
  PortalObject* Mirror() const;
  void OnUpgrade(int upgrade) override;
  void OnOpened() override;

  Template activateVfx;
};
