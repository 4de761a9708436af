#pragma once

#include <string>

#include "platform/scene/fields.h"

// One of the four bonuses that a level may offer. It charges with time, starts on a tap and runs down.
class LevelBonus {
 public:
  enum class Kind { Resource, Speed, Worker, Work };
  static constexpr int kKinds = 4;

  void Describe(Fields& fields);

  // With the boosters that run at this moment.
  float Cooldown() const;
  float Duration() const;
  bool IsActive() const { return active_; }
  bool CanActivate() const { return !active_ && charge_ >= Cooldown(); }

  // Adds that share of a full charge, or takes it away.
  void AddCharge(float share);
  // A frame of charging; tells whether the bonus is full.
  bool Charge();
  void Activate();
  // A frame of running; tells whether the bonus has just ended.
  bool RunDown();

  // Whether the level uses it.
  bool Need = false;
  // Its bar on the screen, where its score appears.
  SceneObject* bar = nullptr;

  // Every frame, with the seconds charged or left, and their most.
  Event<float, float> OnCharging, OnSpending;
  Event<> OnFilled, OnActivated, OnBoosted;

 private:
  float cooldown_ = 0;
  float duration_ = 0;
  float charge_ = 0;
  float remaining_ = 0;
  bool lastAvailable_ = false;
  bool active_ = false;
};
