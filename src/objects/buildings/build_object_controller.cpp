/*
 * Replaces the current building object with the template of the requested level and moves the
 * subscription to it, so that the new object's OnSuccessUpgrade leads back here. The first swap,
 * at start, keeps the level.
 */
#include "objects/buildings/build_object_controller.h"

#include "level/game_manager.h"
#include "objects/buildings/production_build_object.h"

void BuildObjectController::OnStart() {
  ObjectKey = BaseBuildObject->Stem();
  SpawnObject(BaseBuildObject->Upgrade);
}

void BuildObjectController::SpawnObject(int upgrade) {
  GameManager& game = GameManager::I();
  BuildObject* old = BaseBuildObject;
  BaseBuildObject = &game.SpawnObject(old->TemplateName(upgrade), old)->Object().Require<BuildObject>();
  UpgradeValue = upgrade;
  old->OnSuccessUpgrade.Unsubscribe(this);
  BaseBuildObject->OnSuccessUpgrade.Subscribe(this, &BuildObjectController::SpawnObject);
  // This must be set before StartWork, which reads DropPointID through it.
  BaseBuildObject->buildObjectController = this;
  BaseBuildObject->Object().SetScale({Flip ? -1 : 1, 1});
  BaseBuildObject->SetCanUpgrade(upgrade < BaseBuildObject->MaxUpgrade());
  game.AddObject(BaseBuildObject);
  if (auto* producer = dynamic_cast<ProductionBuildObject*>(BaseBuildObject)) producer->StartWork();
  old->Object().Destroy();
}
