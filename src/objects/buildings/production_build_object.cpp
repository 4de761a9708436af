/*
 * Makes a building yield resources in a loop. After a swap the controller calls StartWork, which
 * links the drop point and, above level 0, starts Production: wait until the point is empty, fill
 * the bar, drop, begin again. The lock set by SetIsBlock halts the bar and removes the upgrade
 * tooltip, and while WaitsForShrine holds, hovering and clicking point the player to the credence
 * that is needed.
 */
#include "objects/buildings/production_build_object.h"

#include "foundation/resource_manager.h"
#include "hud/game_gui_manager.h"
#include "hud/hud_bar.h"
#include "level/game_manager.h"
#include "level/overseer_controller.h"
#include "objects/buildings/build_object_controller.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/resources_drop_point.h"
#include "objects/trade/credence_object.h"
#include "progress/game_bonuses_manager.h"

void ProductionBuildObject::Describe(Fields& fields) {
  BuildObject::Describe(fields);
  FIELDS(productionDuration, DropResources, incomeBarPrefab);
  lock_.Describe(fields);
}

void ProductionBuildObject::Link() {
  BuildObject::Link();
  // The result is not used: the call is here because it throws when the first drop has no credence
  // kind, which brings bad data to light at linking.
  GetCredenceType();
  Linked<ResourcesDropPoint>(buildObjectController->DropPointID);
}

void ProductionBuildObject::OnStart() {
  BuildObject::OnStart();
  UpdateRequiredResourcesWithBonus(RequiredResources);
  ResetWork();
  SetIsBlock(ShrineLock::IsCold(GetCredenceType()));
  if (!CanUpgrade()) return;
  // The next level's drops are read from an inactive sample, for the tooltip to show. The return
  // above keeps the top level from asking for a template beyond the last.
  SceneObject& next = ResourceManager::I().GetObjectPrefab(TemplateName(Upgrade + 1)).InstantiateInactive();
  nextDropResources_ = next.Require<ProductionBuildObject>().DropResources;
  next.Destroy();
}

void ProductionBuildObject::UpdateRequiredResourcesWithBonus(ResourceList& resources) {
  if (GameBonusesManager::I().BonuseIsActive(GameBonus::GameBonusTypes::BuildsCost)) Discount(resources);
}

CredenceKind ProductionBuildObject::GetCredenceType() const {
  // An empty list is turned into Worker, which has no case below and so ends in the same error as
  // an unsupported type.
  switch (DropResources.empty() ? Resource::Types::Worker : DropResources.front().Type) {
    case Resource::Types::Food:
      return CredenceKind::Food;
    case Resource::Types::Stone:
      return CredenceKind::Stone;
    case Resource::Types::Wood:
      return CredenceKind::Wood;
    case Resource::Types::Gold:
      return CredenceKind::Gold;
    default:
      throw DataError("Unknow production drop resource type");
  }
}

void ProductionBuildObject::SetIsBlock(bool isBlock) {
  // A site at level 0 stays unlocked, whatever is passed in.
  lock_.Set(isBlock && Upgrade > 0);
  UpdateUpgradeIconState();
}

std::optional<BaseInObject::Tooltip> ProductionBuildObject::GetTooltip() const {
  if (!Available || !CanUpgrade() || IsBlock()) return std::nullopt;
  return Tooltip{TitleOf(KeyAction), nextDropResources_};
}

void ProductionBuildObject::OnPointerEnter(const PointerEvent& event) {
  if (WaitsForShrine()) return GameGUIManager::I().ShowNeedCredence(this);
  BuildObject::OnPointerEnter(event);
}

void ProductionBuildObject::OnPointerClick(const PointerEvent& event) {
  BuildObject::OnPointerClick(event);
  const GameManager& game = GameManager::I();
  if (WaitsForShrine() && OverseerController::PathExist(game.campObject()->node, node))
    game.GetCredenceObject(GetCredenceType())->PingNoResource();
}

void ProductionBuildObject::StartWork() {
  // Production polls DropPoint, so it has to be set before the routine starts.
  DropPoint = Linked<ResourcesDropPoint>(buildObjectController->DropPointID);
  DropPoint->TargetResources = DropResources;
  if (Upgrade > 0) StartRoutine(Production());
}

Routine ProductionBuildObject::Production() {
  co_await Until([] { return GameManager::I().GameStarted; });
  HudBar* bar = Bar(incomeWorkBar_, incomeBarPrefab);
  for (;;) {
    co_await Until([this] { return DropPoint->IsEmpty(); });
    // A lock adds 0 and so keeps the progress: blocked at 4 of 10, the bar goes on from 4 when the
    // lock is lifted.
    for (float done = 0; done < productionDuration; done += IsBlock() ? 0 : Time::Delta()) {
      // The work bar of an upgrade takes the same place.
      bar->Object().SetActive(!IsBlock() && WaitingWorkers == 0);
      bar->UpdateBar(done, productionDuration, false);
      co_await NextFrame();
    }
    bar->Object().SetActive(false);
    DropPoint->Drop(DropResources, Position());
    co_await NextFrame();
  }
}
