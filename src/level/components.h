/*
 * Declares the function that takes a ComponentRegistry for the level's components.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterLevelComponents(ComponentRegistry& registry);
