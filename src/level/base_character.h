#pragma once

#include <optional>
#include <vector>

#include "data/resource.h"
#include "level/paths/graph.h"
#include "objects/work_pose.h"
#include "platform/scene/template.h"

class Animator;
class BaseInObject;

// A worker or a hero. It walks to an object, works there, and carries what it gets back home.
class BaseCharacter : public Component {
 public:
  enum class Types { Worker, Duduze, Vozer };
  enum class Stages {
    Ready,  // idle at home
    InWay,
    Working,
    Returning,
    Free,       // has just come home
    FreeReady,  // has finished with nothing to carry
  };
  using ActionStages = WorkPose;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnRemove() override;

  Stages Stage() const { return stage_; }
  void SetStage(Stages stage);
  // Whether it could take an order without coming home first.
  bool IsIdle() const;
  float Speed() const;
  bool BoatEquiped() const { return boatEquiped_; }
  void SetBoatEquiped(bool equiped);
  BaseInObject* CachedObject() const { return cachedObject_; }
  // The camp stands in for a home that is missing or has been rebuilt.
  BaseInObject* HomeObject() const;

  // The way from where it now is.
  NodePath PathTo(Node* goal) const;
  // `rank` counts those sent before it on the same order: each keeps to a lane of its own beside the road.
  void MoveToObject(BaseInObject* target, NodePath path, int rank = 0);
  void MoveToHome(BaseInObject* target, NodePath path);
  // Gives up the work it was sent to.
  void Recall();
  void BeHappy();
  // Runs out of the camp to cheer.
  void Release();

  Types Type = Types::Worker;
  // Only for show: it takes no place in the camp.
  bool IsFake = false;
  std::vector<Resource> Backpack;
  BaseInObject* Target = nullptr;
  BaseInObject* Home = nullptr;
  Node* LastPassedNode = nullptr;
  Event<BaseCharacter*> OnStageChandeg;

 private:
  static constexpr float ERROR_CLOSE_WALK = 1;
  static constexpr float ERROR_WALK = 10;
  static constexpr float DURATION_WAIT = 2;

  Vec2 Position() const { return Object().Position(); }
  void Face(Vec2 direction);
  void SetPose(const char* flag, bool value);
  void SetOff(BaseInObject* target, Stages stage);
  void StepTowards(Vec2 place, float step);
  void PlaceLoad();
  // Seen at work in front of what it works on, even from a work point behind it.
  void StandInFront(bool inFront);
  Routine WalkTo(Vec2 place, float reach);
  Routine Walk(NodePath path);
  Routine WorkingCoroutine(NodePath path);
  Routine Work();
  Routine WalkCloseToHome(NodePath path);
  Routine RunToHappyPoint();
  void LeaveWorkPoint();
  void GoHome();
  void OnGetResources(std::vector<Resource> resources);
  void DropResourceIcon();

  void OnCutAnimationEvent();
  void OnMineAnimationEvent();
  void OnBuildAnimationEvent();
  void OnAttackAnimatonEvent();
  void OnStartDigAnimationEvent();
  void OnEndDigAnimationEvent();
  void OnBaseOneShotAnimationEvent(const char* sound);
  void OnEndBaseAnimationEvent(Vec2 position);

  float speed_ = 5;
  Template resourceIconPrefab_;
  Vec2 offsetResourceIcon_{0};
  SceneObject* triggerPointEffect_ = nullptr;
  SceneObject* shadow_ = nullptr;
  SceneObject* boatEffect_ = nullptr;

  Animator* animator_ = nullptr;
  SceneObject* resourceIcon_ = nullptr;
  SceneObject* currentWorkPoint_ = nullptr;
  BaseInObject* cachedObject_ = nullptr;
  std::optional<Vec2> homeWorkPoint_;
  Stages stage_ = Stages::Ready;
  bool boatEquiped_ = false;
  float lane_ = 0;
};
