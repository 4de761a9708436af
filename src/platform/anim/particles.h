#pragma once

#include "platform/anim/curve.h"
#include "platform/gfx/renderer.h"
#include "platform/scene/random.h"

// A particle effect; docs/animation.md lists its fields. Its randomness is its own, not the rules'.
class Particles : public Renderer {
 public:
  // A number, or [least, most].
  struct Range {
    float least = 0, most = 0;
    friend void Read(const Data& data, Range& range) { range = {data.As<Vec2>().x, data.As<Vec2>().y}; }
  };

  struct Particle {
    Vec2 position, velocity;
    float age, life, size, rotation, spin;
    Color color;
  };

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { particles_.clear(); }
  void OnAnimate() override;
  void OnRemove() override { particles_ = std::vector<Particle>(); }
  void Draw(Painter& painter) override;

  // These reach the effects below too. Stop() lets the living particles finish.
  void Play();
  void Stop();
  void Clear();
  // Leaves its parent, stops, and removes its object when the last particle is gone.
  void Detach();
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& Living() const { return particles_; }

  Sprite sprite;
  int burst = 0;
  float rate = 0, perDistance = 0, duration = 1, delay = 0;
  bool loop = false, playOnEnable = true, destroyWhenDone = false;
  Vec2 area{0};
  float direction = 90, spread = 360, gravity = 0, drag = 0;
  Range radius, life{1, 1}, speed, size{32, 32}, rotation, spin;
  std::vector<Color> colors;
  std::optional<Color> endColor;
  Curve sizeOverLife = 1;
  Curve alphaOverLife{{{0, 1}, {0.5f, 1}, {1, 0}}};
  bool align = false, blendColors = false, additive = false, world = false;

 private:
  void Begin();
  void Emit(float elapsed);
  void Spawn();
  float Pick(Range range) { return random_.Range(range.least, range.most); }
  Color PickColor();

  std::vector<Particle> particles_;
  RandomStream random_;
  Vec2 lastPosition_{0};
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool cycleBegun_ = false;
};
