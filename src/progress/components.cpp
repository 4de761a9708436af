#include "progress/components.h"

void RegisterProgressComponents(ComponentRegistry& registry) { registry.Add<>(); }
