#pragma once

#include "objects/resources/normal_resource_object.h"

// Holds Vozer, who joins the crew when it is opened.
class TrapObject : public NormalResourceObject {
 public:
  void Describe(Fields& fields) override;
  bool CanBeUsed() const override { return canBeUsed_; }
  Routine Use(Handover callback) override;

 private:
  Vec2 VozerPlace();

  SceneObject* trapPart = nullptr;
  Particles* effectOpen = nullptr;
  // Where she appears; the nearest free work point unless it is given.
  std::optional<Vec2> vozerPos;
  bool canBeUsed_ = true;
};

// Someone who is freed by work and runs to the camp.
class CaptiveObject : public NormalResourceObject {
  void Complete(const Handover&) override;
};

class SheepObject : public CaptiveObject {};
class WorkerTrapObject : public CaptiveObject {};
