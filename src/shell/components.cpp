#include "shell/components.h"

void RegisterShellComponents(ComponentRegistry& registry) { registry.Add<>(); }
