#include "meta/components.h"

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
#include "meta/splash/splash_manager.h"
#include "meta/trophies/award_screen_manager.h"
#include "meta/trophies/award_shower.h"

void RegisterMetaComponents(ComponentRegistry& registry) {
  registry.Add<SplashManager, AdditionalSplashManager, ConceptsManager, SoundtracksManager>();
  registry
      .Add<MapManager, UILevel, UIComics, MapObject, CampaignManager, ScrollingPanel, MapArrowScrolling>();
  registry.Add<CloudObject, CloudController, ParallaxBackground, RollOfTheFieldController>();
  registry.Add("Map.CloudController", &Component::Make<Map::CloudController>);
  registry.Add<MenuManager, PanelCredits, PanelExtras, PanelSelectPlayer, ProfileItem, PanelEnterName>();
  registry.Add<AwardScreenManager, AwardUI, PanelAward, AwardShower, PanelGameAward>();
  registry.Add<ComicsManager, CutscenesMenuWindow, CutsceneItemView>();
}
