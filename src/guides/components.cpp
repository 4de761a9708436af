#include "guides/components.h"

void RegisterGuidesComponents(ComponentRegistry& registry) { registry.Add<>(); }
