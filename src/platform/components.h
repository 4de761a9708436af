/*
 * Declares the one call that enters the platform's components in a registry.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterPlatformComponents(ComponentRegistry& registry);
