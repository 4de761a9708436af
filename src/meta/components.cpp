#include "meta/components.h"

#include "meta/comics/comics_manager.h"
#include "meta/comics/cutscenes_menu.h"
#include "meta/extras/concepts_manager.h"
#include "meta/extras/soundtracks_manager.h"
#include "meta/menu/menu_manager.h"
#include "meta/menu/panel_enter_name.h"
#include "meta/menu/panel_select_player.h"
#include "meta/splash/splash_manager.h"
#include "meta/trophies/award_screen_manager.h"
#include "meta/trophies/award_shower.h"

void RegisterMetaComponents(ComponentRegistry& registry) {
  registry.Add<SplashManager, AdditionalSplashManager, ConceptsManager, SoundtracksManager>();
  registry.Add<MenuManager, PanelCredits, PanelExtras, PanelSelectPlayer, ProfileItem, PanelEnterName>();
  registry.Add<AwardScreenManager, AwardUI, PanelAward, AwardShower, PanelGameAward>();
  registry.Add<ComicsManager, CutscenesMenuWindow, CutsceneItemView>();
}
