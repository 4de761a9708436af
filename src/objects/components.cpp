#include "objects/components.h"

void RegisterObjectsComponents(ComponentRegistry& registry) { registry.Add<>(); }
