/*
 * Makes the object components known to the registry, which is handed in by the caller. The calls
 * are grouped by kind: basics, resources, buildings, trade, gates and creatures. The last group
 * comes from the ONE_SHOT_KINDS list, so a kind added to that list needs no line of its own here,
 * while other kinds must be named in one of the calls.
 */
#include "objects/components.h"

#include "hud/hud_bar.h"
#include "hud/icon_available_upgrade.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/darkness.h"
#include "objects/buildings/port_object.h"
#include "objects/buildings/portal_object.h"
#include "objects/buildings/production_build_object.h"
#include "objects/buildings/resources_drop_point.h"
#include "objects/buildings/torch_object.h"
#include "objects/character_home_object.h"
#include "objects/creatures/enemy_object.h"
#include "objects/creatures/traps.h"
#include "objects/gates/button_object.h"
#include "objects/gates/key_object.h"
#include "objects/gates/switch_object.h"
#include "objects/resources/bush_object.h"
#include "objects/resources/groupped_resource_object.h"
#include "objects/resources/obstacles.h"
#include "objects/resources/one_shot_kinds.h"
#include "objects/trade/altar_object.h"
#include "objects/trade/credence_object.h"
#include "objects/trade/market_place_object.h"

void RegisterObjectsComponents(ComponentRegistry& registry) {
  // Shared bases such as FruitPlant, CaptiveObject and BaseGate are not named in these calls; the
  // kinds derived from them are.
  registry.Add<ObjectFlag, HudBar, IconAvailableUpgrade, BaseInObject, BuildObject, CharacterHomeObject>();
  registry.Add<NormalResourceObject, ObstacleObject, SwampObject, ReusableResourceObject,
               GrouppedResourceObject, BushObject, BushBigObject>();
  registry.Add<CampObject, ProductionBuildObject, ResourcesDropPoint, TorchObject, Darkness, PortalObject,
               PortObject, PortalBigObject, OracleTowerObject>();
  registry.Add<CredenceObject, AltarObject, MarketPlaceObject>();
  registry.Add<GateObject, KeyObject, ButtonGateObject, ButtonObject, BridgeObject, SwitchObject>();
  registry.Add<EnemyObject, TrapObject, SheepObject, WorkerTrapObject>();
// Expands to one Add call for each entry in the list. Only the type name is used, and further
// arguments of an entry are dropped.
#define ADD_KIND(Kind, ...) registry.Add<Kind>();
  ONE_SHOT_KINDS(ADD_KIND)
}
