#include "meta/components.h"

void RegisterMetaComponents(ComponentRegistry& registry) { registry.Add<>(); }
