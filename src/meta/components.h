/*
 * Declares the call that adds the meta components to a registry.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterMetaComponents(ComponentRegistry& registry);
