#pragma once

#include "platform/ui/image.h"

// Moves the picture's alpha from where it stands to `alpha`, by `speed` a second.
inline Routine FadePicture(Graphic* picture, float alpha, float speed) {
  for (float& shown = picture->color.a; shown != alpha;) {
    const float step = speed * Time::Delta();
    shown = shown < alpha ? std::min(shown + step, alpha) : std::max(shown - step, alpha);
    co_await NextFrame();
  }
}
