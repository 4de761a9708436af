#include "foundation/components.h"

#include "foundation/object_pool.h"

void RegisterFoundationComponents(ComponentRegistry& registry) { registry.Add<ObjectPool>(); }
