#include "data/components.h"

void RegisterDataComponents(ComponentRegistry& registry) { registry.Add<>(); }
