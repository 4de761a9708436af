#include "level/components.h"

void RegisterLevelComponents(ComponentRegistry& registry) { registry.Add<>(); }
