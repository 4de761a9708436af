/*
 * Declares the one call that adds the guides' component types to a registry.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterGuidesComponents(ComponentRegistry& registry);
