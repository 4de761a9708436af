/*
 * Declares the call that adds the tutorial components to a registry.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterTutorialComponents(ComponentRegistry& registry);
