#include "services/components.h"

void RegisterServicesComponents(ComponentRegistry& registry) { registry.Add<>(); }
