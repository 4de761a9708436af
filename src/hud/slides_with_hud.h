#pragma once

#include "platform/scene/component.h"

// Marks a control outside the HUD's own tree that slides in and out with it, by a TweenPosition of its own.
class SlidesWithHud : public Component {};
