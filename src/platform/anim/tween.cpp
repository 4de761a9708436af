/*
 * Runs value changes over time. A Tween is a handle to a shared Run, which the Running service
 * also holds, so a chain goes on after its handles are dropped. Tweens::Advance() moves each live
 * run forward: Run::Advance() turns the time into a loop and a moment within it, and ShowAt()
 * turns that moment into values. Ending or killing only sets a flag; the run is removed after the
 * pass.
 */
#include "platform/anim/tween.h"

#include "platform/anim/tween_components.h"

struct Tween::Run {
  struct Step {
    float duration;
    Starter starter;
    Ease ease = Ease::OutQuad;
    std::function<void(float)> show;
  };

  // A step that is not reached yet has no starting value, and is left alone.
  void ShowAt(float moment, bool backwards) {
    Step* current = nullptr;
    for (Step& step : steps) {
      if (current) {
        // On the way back, later steps that have begun are returned to their start. The current
        // step is shown after them, so its value wins where they set the same thing.
        if (backwards && step.show) step.show(0);
        continue;
      }
      // Read once, after the earlier steps were shown at their end, so a second move starts where
      // the first arrived. Later loops reuse that value.
      if (!step.show) step.show = step.starter();
      if (moment < step.duration) {
        current = &step;
      } else {
        // A long frame may pass several steps, and each must still land on its end. A step of no
        // duration always goes this way, which keeps the division below from dividing by 0.
        step.show(1);
        moment -= step.duration;
      }
    }
    if (current) current->show(Eased(current->ease, moment / current->duration));
  }

  void Advance() {
    time += realTime ? Time::RealDelta() : Time::Delta();
    // Nothing is read during the delay, so the starting value is the one found when it is over.
    if (time < 0) return;
    float length = 0;
    for (const Step& step : steps) length += step.duration;
    // A chain of no length completes at once, even with kForever, as the divisions below need a
    // length above 0.
    const bool complete = length <= 0 || (loops != kForever && time >= length * static_cast<float>(loops));
    const int loop = complete ? loops - 1 : static_cast<int>(time / length);
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    // With Yoyo, a length of 2 and a time of 2.5, loop is 1 and moment 0.5, so the chain is shown
    // at 1.5, going backwards.
    const float moment = complete ? length : std::fmod(time, length);
    ShowAt(backwards ? length - moment : moment, backwards);
    ended = complete;
    if (onStep) onStep();
    if (complete && onComplete) onComplete();
  }

  Weak<const Owner> owner;
  std::vector<Step> steps;
  float time = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool ended = false;
  std::function<void()> onStep, onComplete;
};

namespace {

struct Running {
  std::vector<std::shared_ptr<Tween::Run>> runs;
};

}  // namespace

Tween::Tween(const Owner& owner, float duration, Starter starter)
    : run_(std::make_shared<Run>(Run{&owner, {{duration, std::move(starter)}}})) {
  Service<Running>().runs.push_back(run_);
}

Tween Tween::SetEase(Ease ease) const {
  run_->steps.back().ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Delays the whole chain once, not each loop, and sets its clock back if it is already running.
  run_->time = -seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  run_->loops = count;
  run_->loopType = type;
  return *this;
}

Tween Tween::UseRealTime() const {
  run_->realTime = true;
  return *this;
}

Tween Tween::OnStep(std::function<void()> call) const {
  run_->onStep = std::move(call);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  run_->onComplete = std::move(call);
  return *this;
}

Tween Tween::Then(const Tween& next) const {
  // Only the steps are taken over; the delay, loops and callbacks of `next` are not. It registered
  // itself when it was made, so it is killed to keep it from running on its own as well.
  run_->steps.insert(run_->steps.end(), next.run_->steps.begin(), next.run_->steps.end());
  next.Kill();
  return *this;
}

bool Tween::IsRunning() const { return run_ && !run_->ended && run_->owner; }

void Tween::Kill() const {
  if (run_) run_->ended = true;
}

namespace Tweens {

Tween Move(SceneObject& object, Vec2 position, float duration) {
  return To(object, std::bind_front(&SceneObject::Position, &object),
            std::bind_front(&SceneObject::SetPosition, &object), position, duration);
}

Tween MoveX(SceneObject& object, float x, float duration) {
  // The other axis is read afresh at each call, so MoveX and MoveY can run together.
  const auto set = [&object](float value) { object.SetPosition({value, object.Position().y}); };
  return To(object, [&object] { return object.Position().x; }, set, x, duration);
}

Tween MoveY(SceneObject& object, float y, float duration) {
  const auto set = [&object](float value) { object.SetPosition({object.Position().x, value}); };
  return To(object, [&object] { return object.Position().y; }, set, y, duration);
}

Tween Resize(SceneObject& object, Vec2 size, float duration) {
  return To(object, std::bind_front(&SceneObject::Size, &object),
            std::bind_front(&SceneObject::SetSize, &object), size, duration);
}

Tween Scale(SceneObject& object, float scale, float duration) {
  const auto set = [&object](Vec2 value) { object.SetScale(value); };
  return To(object, std::bind_front(&SceneObject::Scale, &object), set, Vec2(scale), duration);
}

Tween Fade(SceneObject& object, float alpha, float duration) {
  // Eases such as OutBack go past the target, hence the clamp.
  const auto set = [&object](float value) { AlphaOf(object) = Clamp01(value); };
  return To(object, [&object] { return AlphaOf(object); }, set, alpha, duration);
}

void Advance() {
  auto& runs = Service<Running>().runs;
  // Those that a callback starts wait for the next frame.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    Tween::Run& run = *runs[i];
    if (!run.ended && run.owner) run.owner->Guarded([&run] { run.Advance(); });
  }
  std::erase_if(runs, [](const auto& run) { return run->ended || !run->owner; });
}

}  // namespace Tweens
