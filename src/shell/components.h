/*
 * Declares the one function that registers the components of the shell.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterShellComponents(ComponentRegistry& registry);
