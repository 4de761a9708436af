#pragma once

#include "tutorial/sequences/tutorial_services.h"

// The place of a drop point.
struct TutorialRuntimeObjectPosition {
  void Describe(Fields& fields) { FIELDS(position, findMaxDistance); }

  Vec2 position{0};
  float findMaxDistance = 10;
};

// Level objects chosen by their places, joined by the goods that later land on some drop points.
class UniqueObjectPreset {
 public:
  void Describe(Fields& fields) { FIELDS(selectedObjects_, runtimeObjects_, completeObject_); }

  // Each call adds what is new. `findResource` takes the nearest resource or enemy for each place.
  void Initialize(bool findResource);
  const TutorialFindService::Places& FindScope() const { return selectedObjects_; }
  bool UseRuntimeFind() const { return !runtimeObjects_.empty(); }

  TutorialFindService::Objects SelectedObjects;
  // Every drop point has had its goods, and the object at `completeObject` is gone.
  bool IsCanComplete = false;

 private:
  void FillRuntimeObjects();

  TutorialFindService::Places selectedObjects_;
  std::vector<TutorialRuntimeObjectPosition> runtimeObjects_;
  Vec2 completeObject_{0};

  TutorialFindService::Objects RuntimeObjects;
  BaseInObject* completeObjectInstance_ = nullptr;
  bool IsInitialized = false;
  bool isInitializedSelectedObjects_ = false;
};

// All level objects, or all resources and enemies, but for those at some places.
class ExclusionObjectPreset {
 public:
  void Describe(Fields& fields) { FIELDS(includeFactories_, exceptObjects_); }
  void Initialize();

  // The first includes the second.
  TutorialFindService::Objects SelectedObjects, ExceptObjects;

 private:
  bool includeFactories_ = false;
  TutorialFindService::Places exceptObjects_;
  bool isInitialized_ = false;
};
