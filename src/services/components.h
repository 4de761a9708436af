/*
 * Declares the one function that registers the components of the services.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterServicesComponents(ComponentRegistry& registry);
