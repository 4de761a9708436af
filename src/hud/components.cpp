/*
 * Tells the component registry which types the HUD is made of. The types are grouped by subject:
 * the frame of the HUD, resources and score, pop-ups, notices, boosters and windows. A new HUD
 * component has to join one of these lists to be registered from here.
 */
#include "hud/components.h"

#include "hud/boosters/game_bonus_element.h"
#include "hud/boosters/game_bonuses_ui_manager.h"
#include "hud/clear_of_hud.h"
#include "hud/game_gui_manager.h"
#include "hud/panels/bonus_bar.h"
#include "hud/panels/counters.h"
#include "hud/panels/notices.h"
#include "hud/panels/panel_level_state.h"
#include "hud/panels/stars_controller.h"
#include "hud/popups.h"
#include "hud/slides_with_hud.h"
#include "hud/windows/panel_finish.h"
#include "hud/windows/panel_pause.h"

void RegisterHudComponents(ComponentRegistry& registry) {
  registry.Add<SlidesWithHud, ClearOfHud, GameGUIManager, PanelLevelState, StarsController, StarItem,
               BonusBar, RadialBar>();
  registry.Add<PanelResources, ResourceBlock, RedFade, PanelScore>();
  registry.Add<ResourceElementGUI, PopupResourceElementGUI, PopupScoreElementGUI>();
  registry.Add<PanelActionInfo, PanelNoResources, PanelPathBlocked>();
  registry.Add<GameBonusesUIManager, GameBonusElement, PanelBonusDescription>();
  registry.Add<PanelStart, TaskBlock, PanelPause, PanelFinish>();
}
