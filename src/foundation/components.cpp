#include "foundation/components.h"

void RegisterFoundationComponents(ComponentRegistry& registry) { registry.Add<>(); }
