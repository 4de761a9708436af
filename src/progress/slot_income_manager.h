#pragma once

#include "foundation/singleton.h"

// Pays the current profile slot gems once a period, in whatever scene the player is.
class SlotIncomeManager : public GlobalSingletonBehaviour<SlotIncomeManager> {
 public:
  static constexpr int kIncome = 10;

  void Describe(Fields& fields) override { FIELDS(incomeDuration, maxValue); }
  void OnUpdate() override;

  float IncomeDuration() const { return incomeDuration; }
  // The gem count from which the slot scene shows no countdown. The income goes on all the same.
  float MaxValue() const { return maxValue; }
  // The seconds counted in this period.
  float TimeDown() const { return timeDown; }

  Event<> OnIncome;

 private:
  float incomeDuration = 600;
  float maxValue = 30;
  float timeDown = 0;
};
