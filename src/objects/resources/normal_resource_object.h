#pragma once

#include "objects/resources/base_resource_object.h"

class Particles;

// Which of the player's tools speeds up the work.
enum class ObjectResourceType { None, Wood, Hole, Stone };

// Something to gather or clear away, with its cost, gain and time from the action table. Most kinds of object
// derive from it and change only what its completion does.
class NormalResourceObject : public BaseResourceObject {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  float DeltaTimeWork() const override;
  Routine Use(Handover callback) override;

  // Its row in the action table.
  virtual std::string RowKey() const { return KeyAction; }
  // The trail of an item in flight.
  void SetActiveTrace(bool value);

  bool IsObstacle = false;
  bool IsArrivingFromBuild = false;

 protected:
  std::optional<Tooltip> GetTooltip() const override;
  // The tooltip of an action, while the object can be worked.
  std::optional<Tooltip> TooltipOf(std::string_view actionKey) const;

  // Whether each character plays the end effect just before its time is up, or only the last, on completion.
  virtual bool PlaysEndEffectEarly() const { return true; }
  // What the last character to finish does.
  virtual void Complete(const Handover& callback);
  // Waits for the crew and does the work; tells whether this character was the last.
  RoutineOf<bool> WorkTogether();
  // Scores the gain, and for an obstacle the cost and the award too.
  void Reward();
  // Food, wood, stone and gold count for their tasks when they reach the stock instead.
  void ReportTaskUnlessGathered();
  // Tells the level that the job is over.
  void Announce();

 private:
  void GetPlayerAction();

  ObjectResourceType resourceType = ObjectResourceType::None;
  Particles* effectTrace = nullptr;
};
