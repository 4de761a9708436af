#include "tutorial/components.h"

void RegisterTutorialComponents(ComponentRegistry& registry) { registry.Add<>(); }
