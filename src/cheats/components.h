/*
 * Declares the call with which Game registers the cheats components.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterCheatsComponents(ComponentRegistry& registry);
