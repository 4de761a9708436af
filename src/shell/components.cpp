/*
 * Enters the component types of the shell in the given registry: start-up and sound, dialogs,
 * settings, and languages.
 */
#include "shell/components.h"

#include "shell/audio_wrapper.h"
#include "shell/dialogs/dialogs.h"
#include "shell/languages/editions_localization_manager.h"
#include "shell/languages/localization_panel.h"
#include "shell/loader.h"
#include "shell/project_settings.h"
#include "shell/save_notice.h"
#include "shell/settings/game_mode.h"
#include "shell/settings/panel_settings.h"
#include "shell/sound_sources.h"

void RegisterShellComponents(ComponentRegistry& registry) {
  registry.Add<ProjectSettings, Loader, AudioWrapper, ButtonClickSfx, ParticleSystemSound, SaveNotice>();
  // Besides the panels, this line takes in two helpers: InputFieldSymbolController, which filters
  // an input field, and AutoCanvasSetter, which sets the order and layer of a canvas.
  registry.Add<PanelYesNo, PanelCommonOk, PanelHint, InputFieldSymbolController, AutoCanvasSetter>();
  registry.Add<PanelSettings, PanelGameMode, ButtonGameMode, EditionsLocalizationManager>();
  registry.Add<LocalizationPanel, LocalizationChangeButton, OpenLocalizationPanelButton>();
}
