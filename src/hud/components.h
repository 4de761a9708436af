/*
 * Declares the function that registers the HUD's component types.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterHudComponents(ComponentRegistry& registry);
