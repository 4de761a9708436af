/*
 * Simulates and draws the particles of one effect. Begin() switches the Animate phase on; from
 * then on OnAnimate() ages and moves the particles, drops the dead, lets Emit() add new ones, and
 * switches the phase off again or destroys the object once nothing is left. Emit() counts what it
 * owes in fractions of a particle, and Draw() derives the look of each from its age.
 */
#include "platform/anim/particles.h"

#include "platform/gfx/painter.h"

namespace {

constexpr size_t kMostParticles = 400;

struct Seeds : RandomStream {};

}  // namespace

void Particles::Describe(Fields& fields) {
  Renderer::Describe(fields);
  FIELDS(sprite, burst, rate, perDistance, duration, loop, delay, playOnEnable, destroyWhenDone);
  FIELDS(area, radius, direction, spread, life, speed, size, rotation, spin, align, gravity, drag);
  FIELDS(colors, blendColors, endColor, sizeOverLife, alphaOverLife, additive, world);
  ACTION(Play);
  ACTION(Stop);
}

void Particles::OnCreate() {
  if (!sprite) sprite = Sprite::Named("effects/glow");
  random_ = RandomStream(Service<Seeds>().Bits());
}

void Particles::OnEnable() {
  if (playOnEnable) Begin();
}

void Particles::Begin() {
  emitting_ = true;
  cycleBegun_ = false;
  // Time below 0 is the delay, which Emit() lets pass without spawning.
  time_ = -delay;
  SetPhase(Phase::Animate, true);
}

void Particles::Play() {
  for (Particles* effect : Object().GetAllBelow<Particles>()) effect->Begin();
}

void Particles::Stop() {
  for (Particles* effect : Object().GetAllBelow<Particles>()) effect->emitting_ = false;
}

void Particles::Clear() {
  for (Particles* effect : Object().GetAllBelow<Particles>()) effect->particles_.clear();
}

void Particles::Detach() {
  Object().SetParent(nullptr, true);
  Stop();
  destroyWhenDone = true;
  // An idle effect has its phase switched off, and only OnAnimate() can destroy the object.
  SetPhase(Phase::Animate, true);
}

void Particles::OnAnimate() {
  const float elapsed = Time::Delta();
  for (Particle& particle : particles_) {
    particle.age += elapsed;
    particle.velocity.y -= gravity * elapsed;
    // Dividing slows a particle without ever turning it round, however long the frame: a drag of 2
    // over 0.1 seconds divides by 1.2.
    particle.velocity /= 1 + drag * elapsed;
    particle.position += particle.velocity * elapsed;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) Emit(elapsed);
  if (IsPlaying()) return;
  if (!destroyWhenDone) return SetPhase(Phase::Animate, false);
  const auto busy = [](const Particles* effect) { return effect->IsLive() && effect->IsPlaying(); };
  // While an effect below is still busy the phase stays on, so this is asked again next frame.
  if (std::ranges::none_of(Object().GetAllBelow<Particles>(), busy)) Object().Destroy();
}

void Particles::Emit(float elapsed) {
  time_ += elapsed;
  if (time_ < 0) return;
  const Vec2 position = Object().WorldPosition();
  if (!std::exchange(cycleBegun_, true)) {
    owed_ += static_cast<float>(burst);
    // Distance covered during the delay must not count as travel.
    lastPosition_ = position;
  }
  owed_ += rate * elapsed + perDistance * glm::distance(std::exchange(lastPosition_, position), position);
  for (; owed_ >= 1 && particles_.size() < kMostParticles; --owed_) Spawn();
  // Keeps the fraction, so a rate of 30 at 60 frames a second spawns on every second frame. Whole
  // particles refused at the limit are forgotten, not saved up for later.
  owed_ = glm::fract(owed_);
  if (time_ < duration) return;
  emitting_ = loop;
  cycleBegun_ = false;
  time_ = 0;
}

void Particles::Spawn() {
  const float angle = glm::radians(direction + spread * Pick({-0.5f, 0.5f}));
  const Vec2 heading(std::cos(angle), std::sin(angle));
  const Vec2 inArea = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  // In world space a particle is placed once and no longer follows the object; otherwise its
  // position stays relative to it. Draw() chooses its coordinates by the same flag.
  const Affine space = world ? Object().ToWorld() : Affine();
  particles_.push_back({space * (inArea + heading * Pick(radius)), space.Direction(heading * Pick(speed)), 0,
                        Pick(life), Pick(size), Pick(rotation), Pick(spin), PickColor()});
}

Color Particles::PickColor() {
  if (colors.empty()) return {};
  const size_t index = random_.Bits() % colors.size();
  // Blends run between neighbours in the list; the last colour has none, so it blends with itself.
  return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)],
              blendColors ? random_.Value() : 0);
}

void Particles::Draw(Painter& painter) {
  if (additive) painter.SetMaterial(Material::Additive);
  if (world) painter.UseWorldCoordinates();
  for (const Particle& particle : particles_) {
    const float t = particle.life > 0 ? particle.age / particle.life : 1;
    Color tint = Lerp(particle.color, endColor.value_or(particle.color), t);
    tint.a *= Clamp01(alphaOverLife.Evaluate(t));
    // Motion along +y gives 0 degrees, and along +x gives -90.
    const float heading = align ? glm::degrees(std::atan2(-particle.velocity.x, particle.velocity.y)) : 0;
    const float width = particle.size * sizeOverLife.Evaluate(t);
    painter.Stamp(sprite, particle.position, sprite.Size() * (width / sprite.Size().x),
                  heading + particle.rotation + particle.spin * particle.age, tint);
  }
}
