/*
 * Advances the state and its time in OnAnimate() and turns them into positions, colors and
 * pictures in Pose(), which runs before drawing. Parameters drive the changes: SetFloat() stores a
 * value and looks for a transition that now holds, and Play() makes the switch, keeping the old
 * state for a short blend. Each pose starts from the rest values gathered in OnCreate(), so
 * offsets do not add up from frame to frame. Time within a state runs from 0 to 1, whatever its
 * length in seconds.
 */
#include "platform/anim/animator.h"

#include "platform/anim/animation.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/gfx/stage.h"
#include "platform/scene/random.h"

namespace {

struct StartTimes : RandomStream {};

// One part's tracks at one moment.
struct Sample {
  Sample(const AnimationState& state, const std::string& part, float stateTime) : time(stateTime) {
    // Stands in for a part that the state does not mention: offsets of 0 and factors of 1 bring it
    // back to rest.
    static const AnimationTracks kAtRest;
    const auto found = state.parts.find(part);
    tracks = found == state.parts.end() ? &kAtRest : &found->second;
    // The phase shifts a part within the loop: time 0.9 with phase 0.25 wraps to 0.15.
    if (state.loop) time = glm::fract(time + tracks->phase);
  }
  float Of(Curve AnimationTracks::* track) const { return (tracks->*track).Evaluate(time); }

  const AnimationTracks* tracks;
  float time;
};

}  // namespace

void Animator::Describe(Fields& fields) {
  std::string animation;
  FIELDS(animation, state_, speed, randomStart, realTime);
  ACTION(SetTrigger);
  fields.Action("Play", this, &Animator::PlayFromStart);
  if (const Data* record = fields.Record()) {
    animation_ = &LoadAnimation((*record)["animation"]);
    if (state_.empty()) state_ = animation_->start;
    if (!animation_->states.contains(state_)) record->Fail("there is no state " + state_);
  }
}

void Animator::OnCreate() {
  // The mirrored part is included even if no state has tracks for it, as it must still be flipped.
  std::set<std::string> names{animation_->mirroredPart};
  for (const auto& [state, content] : animation_->states) {
    for (const auto& [part, tracks] : content.parts) names.insert(part);
  }
  for (const std::string& name : names) {
    SceneObject* part = name == "." ? &Object() : Object().Find(name);
    if (!part) continue;
    const auto* picture = part->Get<SpriteRenderer>();
    const auto* renderer = part->Get<Renderer>();
    parts_.emplace(
        name, Part{part, part->Position(), part->Scale(), part->Rotation(), renderer ? renderer->color.a : 1,
                   picture ? picture->sprite : Sprite(), part->IsActiveSelf()});
  }
  // A state that was played before creation is kept.
  if (!playing_) Play(state_, randomStart ? Service<StartTimes>().Value() : 0);
  Stage::I().OnBeforeDraw.Subscribe(this, &Animator::Pose);
}

bool Animator::HasParameter(const std::string& name) const { return animation_->parameters.contains(name); }

void Animator::SetFloat(const std::string& name, float value) {
  if (std::exchange(parameters_[name], value) == value) return;
  // Zero leaves the part facing the way it last did.
  if (name == animation_->mirroredBy && value != 0) mirrored_ = value < 0;
  FollowTransitions();
}

void Animator::SetTrigger(const std::string& name) {
  // Transitions are followed at once, and the value is then cleared directly. A trigger that fits
  // no transition at this moment is therefore lost, not saved for later.
  SetBool(name, true);
  parameters_[name] = 0;
}

void Animator::FollowTransitions() {
  const auto holds = [this](const Animation::Condition& condition) {
    const float value = parameters_[condition.parameter];
    if (condition.test == '>') return value > condition.limit;
    return condition.test == '<' ? value < condition.limit : (value == 0) == (condition.test == '!');
  };
  for (const Animation::Transition& transition : animation_->transitions) {
    const bool fromHere = transition.from.empty() || std::ranges::count(transition.from, state_) > 0;
    // The first match in file order wins. It ends the search even if it leads to the current
    // state, which then plays on without a restart.
    if (!fromHere || !std::ranges::all_of(transition.when, holds)) continue;
    if (transition.to != state_) Play(transition.to);
    return;
  }
}

void Animator::Play(const std::string& state, float normalizedTime) {
  if (!animation_->states.contains(state)) throw DataError("there is no animation state " + state);
  // The outgoing state is frozen at the time it had reached. On the first call it is null, so
  // there is no blend.
  fading_ = std::exchange(playing_, &animation_->states.at(state));
  fadingTime_ = std::exchange(time_, normalizedTime);
  state_ = state;
  secondsInState_ = 0;
}

void Animator::OnAnimate() {
  const float elapsed = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
  const AnimationState& state = *playing_;
  const float from = time_;
  const float to = from + elapsed / state.length;
  secondsInState_ += elapsed;
  time_ = state.loop ? glm::fract(to) : std::min(to, 1.0f);
  for (const auto& [time, name] : state.events.keys) {
    // The second test catches events just past the wrap: going from 0.9 to 1.1 in a loop raises
    // one at 0.05, since 1.05 is below 1.1.
    if ((from <= time && time < to && from < 1) || (state.loop && time + 1 < to)) OnEvent(name);
  }
  // A listener of OnEvent may have played another state, which must not be overridden by next.
  if (playing_ != &state || state.loop || to < 1 || state.next.empty()) return;
  Play(state.next);
  // Parameters set earlier may already call for leaving the new state, and otherwise only a
  // changed value starts this search.
  FollowTransitions();
}

void Animator::Pose() {
  if (!IsLive()) return;
  for (const auto& [name, rest] : parts_) PosePart(name, rest);
}

void Animator::PosePart(const std::string& name, const Part& rest) const {
  using Tracks = AnimationTracks;
  // With a blend of 0.1, the new state has a share of 0.25 after 0.025 seconds. A blend of 0 gives
  // 1 at once, without dividing.
  const float share =
      fading_ && secondsInState_ < animation_->blend ? secondsInState_ / animation_->blend : 1;
  const Sample now(*playing_, name, time_);
  const Sample before = share < 1 ? Sample(*fading_, name, fadingTime_) : now;
  const auto value = [&](Curve Tracks::* track) { return Lerp(before.Of(track), now.Of(track), share); };
  const float side = mirrored_ && name == animation_->mirroredPart ? -1 : 1;

  SceneObject& part = *rest.object;
  part.SetPosition(rest.position + Vec2(value(&Tracks::x) * side, value(&Tracks::y)));
  part.SetRotation(rest.rotation + value(&Tracks::rotation) * side);
  part.SetScale(rest.scale * value(&Tracks::scale) *
                Vec2(value(&Tracks::scaleX) * side, value(&Tracks::scaleY)));
  if (auto* renderer = part.Get<Renderer>()) renderer->color.a = rest.alpha * value(&Tracks::alpha);
  // Pictures and visibility cannot be mixed, so they come from the new state from its first frame,
  // or from rest if it has no such track.
  const Sprite* sprite = now.tracks->sprite.At(now.time);
  if (auto* picture = part.Get<SpriteRenderer>()) picture->sprite = sprite ? *sprite : rest.sprite;
  const bool* visible = now.tracks->visible.At(now.time);
  // The animator's own object is left out, so that an animation does not switch off the object
  // that plays it.
  if (&part != &Object()) part.SetActive(visible ? *visible : rest.visible);
}
