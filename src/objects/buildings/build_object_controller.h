#pragma once

#include "objects/buildings/build_object.h"

// A building's identity across its levels. It swaps each level's object for the next.
class BuildObjectController : public Component {
 public:
  void OnStart() override;

  BuildObject* BaseBuildObject = nullptr;
  std::string ObjectKey;
  int UpgradeValue = 0;
  bool Flip = false;
  // A port's out-points.
  NodePath CustomData;
  // Where a production building puts what it makes.
  std::string DropPointID;

 private:
  void SpawnObject(int upgrade);
};
