/*
 * Declares the one call that registers the object components.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterObjectsComponents(ComponentRegistry& registry);
