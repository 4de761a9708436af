/*
 * Registers the seven component types of the cheats module; a new one has to be added to these
 * lists too.
 */
#include "cheats/components.h"

#include "cheats/cheat_manager.h"
#include "cheats/cheats_canvas.h"
#include "cheats/cheats_panel.h"

void RegisterCheatsComponents(ComponentRegistry& registry) {
  registry.Add<CheatManager, CheatsCanvas, ChangeCanvasVisibilityButton>();
  registry.Add<CheatsPanel, CheatView, OpenCheatsPanelButton, CheatsCanvasNavigationPanel>();
}
