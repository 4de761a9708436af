/*
 * Declares the single call that registers the foundation's components.
 */
#pragma once

#include "platform/scene/registry.h"

void RegisterFoundationComponents(ComponentRegistry& registry);
