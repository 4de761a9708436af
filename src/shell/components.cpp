#include "shell/components.h"

#include "shell/audio_wrapper.h"
#include "shell/dialogs/dialogs.h"
#include "shell/loader.h"
#include "shell/project_settings.h"
#include "shell/sound_sources.h"

void RegisterShellComponents(ComponentRegistry& registry) {
  registry.Add<ProjectSettings, Loader, AudioWrapper, ButtonClickSfx, ParticleSystemSound>();
  registry.Add<PanelYesNo, PanelCommonOk, PanelHint, InputFieldSymbolController, AutoCanvasSetter>();
}
