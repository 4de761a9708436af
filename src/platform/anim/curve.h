#pragma once

#include <optional>
#include <vector>

#include "platform/scene/data.h"

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps 0 to 0 and 1 to 1, at the ease's pace in between.
float Eased(Ease ease, float t);

// A value over time, through keys. docs/animation.md tells how one is written.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    // Shapes the stretch that arrives here; without one it is smooth.
    std::optional<Ease> ease = std::nullopt;
    // In and out; without them the curve never overshoots its keys.
    std::optional<Vec2> slopes = std::nullopt;
  };

  Curve(float constant = 0) : keys_{{0, constant}} {}
  Curve(Ease ease) : keys_{{0, 0}, {1, 1, ease}} {}
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
  // With `looped`, the last key runs back into the first at time 1.
  static Curve From(const Data& data, bool looped);

  float Evaluate(float time) const;
  float EndTime() const { return keys_.back().time; }

 private:
  Vec2 SlopesAt(size_t index) const;

  std::vector<Key> keys_;
};

inline void Read(const Data& data, Curve& curve) { curve = Curve::From(data, false); }
