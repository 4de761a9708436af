/*
 * Builds curves from data and reads their value at a time. Curve::From() takes a number, an ease
 * or a list of keys, and checks that listed keys are in time order, which the search in Evaluate()
 * relies on. Evaluate() blends the two keys around a time, by Eased() if the later one has an
 * ease, otherwise by a cubic with slopes from SlopesAt().
 */
#include "platform/anim/curve.h"

#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1, so there is no jump: at t = 4/11 the first gives 7.5625 * 16/121
// = 1 and the second 0.25 + 0.75 = 1.
float Bounces(float t) {
  const auto arc = [t](float top, float floor) { return 7.5625f * (t - top) * (t - top) + floor; };
  if (t < 4 / 11.0f) return arc(0, 0);
  if (t < 8 / 11.0f) return arc(6 / 11.0f, 0.75f);
  return t < 10 / 11.0f ? arc(9 / 11.0f, 0.9375f) : arc(10.5f / 11, 0.984375f);
}

// The "In" form of each family, in the order of Ease. The other two forms follow from it.
constexpr float (*kEaseIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - Bounces(1 - t); }};

Curve::Key ReadKey(const Data& data) {
  const std::vector<Data> parts = data.Items();
  if (parts.size() < 2 || parts.size() > 4) data.Fail("expected [time, value], with an ease or two slopes");
  Curve::Key key{parts[0].Float(), parts[1].Float()};
  if (parts.size() == 3) key.ease = parts[2].As<Ease>();
  if (parts.size() == 4) key.slopes = Vec2(parts[2].Float(), parts[3].Float());
  return key;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are answered here because a family may miss them: the elastic one gives about -0.0005
  // at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // InOutCubic is 9, so 8 divided by 3 gives family 2 and form 2.
  const auto [family, form] = std::div(static_cast<int>(ease) - 1, 3);
  const auto in = kEaseIn[family];
  if (form == 0) return in(t);
  if (form == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

Curve Curve::From(const Data& data, bool looped) {
  if (data.IsNumber()) return data.Float();
  if (data.IsText()) return data.As<Ease>();
  const std::vector<Data> items = data.Items();
  if (items.empty()) data.Fail("a curve needs a key");
  // Three plain numbers fall at 0, 0.5 and 1, or at 0, 1/3 and 2/3 when looped, which leaves room
  // for the way back.
  const float spacing = 1 / static_cast<float>(std::max<size_t>(items.size() - (looped ? 0 : 1), 1));
  std::vector<Key> keys;
  for (const Data& item : items) {
    const Key key =
        item.IsList() ? ReadKey(item) : Key{spacing * static_cast<float>(keys.size()), item.Float()};
    if (!keys.empty() && key.time < keys.back().time) item.Fail("the keys are out of order");
    keys.push_back(key);
  }
  // Keys at 0, 1/3 and 2/3 gain copies at -1/3 and 1, so that times next to the seam also lie
  // between two keys.
  if (looped && keys.back().time - keys.front().time < 1) {
    Key before = keys.back();
    Key after = keys.front();
    before.time -= 1;
    after.time += 1;
    keys.push_back(after);
    keys.insert(keys.begin(), before);
  }
  return Curve(std::move(keys));
}

Vec2 Curve::SlopesAt(size_t index) const {
  const Key& key = keys_[index];
  if (key.slopes) return *key.slopes;
  if (index == 0 || index + 1 == keys_.size()) return Vec2(0);
  const auto slopeTo = [&](const Key& other) {
    return other.time == key.time ? 0 : (other.value - key.value) / (other.time - key.time);
  };
  const float in = slopeTo(keys_[index - 1]);
  const float out = slopeTo(keys_[index + 1]);
  // The harmonic mean stays below twice the gentler slope: 1 and 3 give 1.5. At a peak, a valley
  // or a flat side the result is 0, and the test also avoids dividing by 0.
  return Vec2(in * out > 0 ? 2 * in * out / (in + out) : 0);
}

float Curve::Evaluate(float time) const {
  // Finds the first key strictly later than the time, so span is above 0, and of several keys at
  // one time the last one takes over.
  const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (to == keys_.begin()) return to->value;
  const Key& from = to[-1];
  if (to == keys_.end()) return from.value;
  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  if (to->ease) return Lerp(from.value, to->value, Eased(*to->ease, t));
  const auto index = static_cast<size_t>(to - keys_.begin());
  const float bend = SlopesAt(index - 1).y * (1 - t) - SlopesAt(index).x * t;
  return Lerp(from.value, to->value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}
