#pragma once

#include <map>
#include <set>

#include "platform/anim/curve.h"
#include "platform/gfx/sprite.h"

// Values that replace one another at given times.
template <class T>
struct Steps {
  const T* At(float time) const {
    if (keys.empty()) return nullptr;
    const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, T>::first);
    return &(next == keys.begin() ? next : next - 1)->second;
  }

  std::vector<std::pair<float, T>> keys;
};

// What one state does to one part.
struct AnimationTracks {
  Curve x, y, rotation;
  Curve scale = 1, scaleX = 1, scaleY = 1, alpha = 1;
  Steps<Sprite> sprite;
  Steps<bool> visible;
  float phase = 0;
};

struct AnimationState {
  float length = 1;
  bool loop = true;
  std::string next;
  Steps<std::string> events;
  std::map<std::string, AnimationTracks> parts;
};

// The content of an animation file, with all that it extends.
struct Animation {
  struct Condition {
    std::string parameter;
    char test;  // '>', '<', '!' or, for a flag that is set, ' '.
    float limit;
  };
  struct Transition {
    std::vector<std::string> from;
    std::vector<Condition> when;
    std::string to;
  };

  std::string start = "Idle";
  float blend = 0.1f;
  std::string mirroredPart, mirroredBy;
  std::vector<Transition> transitions;
  std::map<std::string, AnimationState> states;
  std::set<std::string> parameters;
};

// The animation that the text names, read once in a run. Throws when it is missing or faulty.
const Animation& LoadAnimation(const Data& name);
