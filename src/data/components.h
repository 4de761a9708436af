/*
 * Declares the call with which Game registers the data components.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterDataComponents(ComponentRegistry& registry);
