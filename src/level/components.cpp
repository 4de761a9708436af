/*
 * Hands the component types of the level to the registry in one call. The types are template
 * arguments, so each needs its header included here, and a new component of the level must be
 * added to the same list.
 */
#include "level/components.h"

#include "level/base_character.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/groupped_resource_objects_system.h"
#include "level/level_start_controller.h"
#include "level/level_task_controller.h"
#include "level/level_task_ping_controller.h"
#include "level/no_path_controller.h"
#include "level/overseer_controller.h"
#include "level/pinch_to_zoom_camera.h"
#include "level/upgrades_manager.h"

void RegisterLevelComponents(ComponentRegistry& registry) {
  registry.Add<BaseCharacter, GameManager, GameResourceManager, GrouppedResourceObjectsSystem,
               LevelStartController, LevelTaskController, LevelTaskPingController, NoPathController,
               OverseerController, PinchToZoomCamera, UpgradesManager>();
}
