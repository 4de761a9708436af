/*
 * Tells the component registry which types the splash, menu, map, slots, trophies and comics
 * scenes use. Most types go in as template arguments, several to a call, while one is given a name
 * and a maker function by hand. The function keeps no state of its own and changes only the
 * registry it is handed.
 */
#include "meta/components.h"

#include "meta/chest/flying_elements.h"
#include "meta/chest/game_bonus_block.h"
#include "meta/chest/game_bonus_panel.h"
#include "meta/chest/game_bonuses_inventory_panel.h"
#include "meta/chest/hint_panels.h"
#include "meta/comics/comics_manager.h"
#include "meta/comics/cutscenes_menu.h"
#include "meta/extras/concepts_manager.h"
#include "meta/extras/soundtracks_manager.h"
#include "meta/map/clouds.h"
#include "meta/map/map_manager.h"
#include "meta/map/parallax_background.h"
#include "meta/map/pins.h"
#include "meta/map/roll_of_the_field_controller.h"
#include "meta/map/scrolling.h"
#include "meta/menu/menu_manager.h"
#include "meta/menu/panel_enter_name.h"
#include "meta/menu/panel_select_player.h"
#include "meta/slots/slot_item.h"
#include "meta/slots/slot_prize_progress_item.h"
#include "meta/slots/slots_manager.h"
#include "meta/splash/splash_manager.h"
#include "meta/trophies/award_screen_manager.h"
#include "meta/trophies/award_shower.h"

// A new component of these scenes needs its header included above, since its full definition is
// required, and its type added here.
void RegisterMetaComponents(ComponentRegistry& registry) {
  registry.Add<SplashManager, AdditionalSplashManager, ConceptsManager, SoundtracksManager>();
  registry
      .Add<MapManager, UILevel, UIComics, MapObject, CampaignManager, ScrollingPanel, MapArrowScrolling>();
  registry.Add<CloudObject, CloudController, ParallaxBackground, RollOfTheFieldController>();
  // Two classes are called CloudController. The global one is added on the line before; this one,
  // from the Map namespace, gets an explicit name that keeps them apart.
  registry.Add("Map.CloudController", &Component::Make<Map::CloudController>);
  registry.Add<MenuManager, PanelCredits, PanelExtras, PanelSelectPlayer, ProfileItem, PanelEnterName>();
  registry.Add<GameBonusBlock, GameBonusPanel, GameBonusPanelChest>();
  registry.Add<GameBonusesInventoryPanel, GameBonusInventorySlotView, OpenGameBonusesPanelButton>();
  registry.Add<FlyingChestElement, FlyingStarElement, FlyingPrizeElement>();
  registry.Add<PanelBonusAppearHint, PanelOpenEquipment, PanelSlotsHint>();
  registry.Add<SlotsManager, SlotItem, SlotPrize, SlotPrizeProgressItem, SlotTempStar, SlotTempGem>();
  registry.Add<AwardScreenManager, AwardUI, PanelAward, AwardShower, PanelGameAward>();
  // The structs these hold, such as ComicsPage and CutsceneItemData, are not components and so are
  // not listed.
  registry.Add<ComicsManager, CutscenesMenuWindow, CutsceneItemView>();
}
