#include "cheats/components.h"

void RegisterCheatsComponents(ComponentRegistry& registry) { registry.Add<>(); }
