#pragma once

#include <map>
#include <set>

#include "platform/gfx/sprite.h"
#include "platform/scene/component.h"

struct Animation;
struct AnimationState;

// Plays an animation file on the objects below it: see docs/animation.md. States and events move on in every
// frame, but poses are worked out only for frames that are drawn.
class Animator : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnAnimate() override;

  bool HasParameter(const std::string& name) const;
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(const std::string& name, float value);
  void SetTrigger(const std::string& name);
  // Throws when there is no such state.
  void Play(const std::string& state, float normalizedTime = 0);
  const std::string& State() const { return state_; }

  float speed = 1;
  bool randomStart = false;
  bool realTime = false;
  Event<const std::string&> OnEvent;

 private:
  void PlayFromStart(const std::string& state) { Play(state); }
  struct Part {
    SceneObject* object;
    Vec2 position, scale;
    float rotation, alpha;
    Sprite sprite;
    bool visible;
  };

  void FollowTransitions();
  void Pose();
  void PosePart(const std::string& name, const Part& rest) const;

  const Animation* animation_ = nullptr;
  std::string state_;
  const AnimationState* playing_ = nullptr;
  const AnimationState* fading_ = nullptr;
  float time_ = 0;
  float fadingTime_ = 0;
  float secondsInState_ = 0;
  bool mirrored_ = false;
  std::map<std::string, float> parameters_;
  std::map<std::string, Part> parts_;
};
