#include "platform/components.h"

void RegisterPlatformComponents(ComponentRegistry& registry) { registry.Add<>(); }
