#include "hud/components.h"

void RegisterHudComponents(ComponentRegistry& registry) { registry.Add<>(); }
