/*
 * Keeps a creature's work time next to the Use routine that spends it, with the cost rule open to
 * callers that have no instance.
 */
#pragma once

#include "objects/base_in_object.h"

// A creature that blocks the road until it is driven off.
class EnemyObject : public BaseInObject {
 public:
  enum class EnemyTypes { Ciclop, Minotaur, Ghost, Golem, GolemLava, Slug01, Slug02 };

  void Describe(Fields& fields) override;
  void OnCreate() override;
  float DeltaTimeWork() const override;
  Routine Use(Handover callback) override;
  // Changes the list in place, and only while the enemy cost bonus is active.
  static void UpdateRequiredResourcesWithBonus(ResourceList& resources);
  float DurationWorkTotal() const { return durationWork_; }

 private:
  std::optional<Tooltip> GetTooltip() const override;
  void Fall();

  EnemyTypes enemyType = EnemyTypes::Ciclop;
  SceneObject* figure = nullptr;
  float durationWork_ = 5;
};
