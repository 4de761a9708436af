/*
 * Declares the one call that makes the progress components known to a registry.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterProgressComponents(ComponentRegistry& registry);
