#pragma once

#include <vector>

#include "foundation/fade_manager.h"

class TweenComponent;

// How the scenes around the levels come and go: out of the black, and then their controls slide in.
namespace Entrance {

// Empty entries are skipped.
using Tweeners = std::vector<TweenComponent*>;

// Ends as the tweens begin.
Routine Play(Tweeners tweeners, float fadeSpeed = FadeManager::kUsualSpeed);
// Its two halves, for a scene that does something between them.
Routine Uncover(float fadeSpeed = FadeManager::kUsualSpeed);
void Forward(const Tweeners& tweeners);
void Reverse(const Tweeners& tweeners);

}  // namespace Entrance
