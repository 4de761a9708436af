#pragma once

#include "objects/resources/normal_resource_object.h"

// Blocks the road until it is cleared away.
class ObstacleObject : public NormalResourceObject {
 public:
  ObstacleObject() { IsObstacle = true; }

 protected:
  bool PlaysEndEffectEarly() const override { return false; }
  void Complete(const Handover& callback) override;
};

// An obstacle that stays, made passable.
class SwampObject : public ObstacleObject {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  bool CanBeUsed() const override { return !isPeppered; }

 private:
  void Complete(const Handover& callback) override;
  void BecomePassable();

  Sprite pepperedSwamp;
  bool isPeppered = false;
};

// One stage of something that takes several jobs. Each gives way to the template with the next number, and
// the last opens the road.
class ReusableResourceObject : public NormalResourceObject {
 public:
  void Describe(Fields& fields) override;
  std::string RowKey() const override;
  std::string NextTemplateName() const { return fmt::format("{}{:02}", reusableObjectKey, state + 1); }

 private:
  bool PlaysEndEffectEarly() const override { return false; }
  void Complete(const Handover& callback) override;
  // Null after the last stage.
  BaseInObject* GetNextState();

  int state = 1;
  std::string reusableObjectKey;
  bool differentDataForState = false;
};
