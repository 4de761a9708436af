#pragma once

#include <map>

#include "tutorial/base_tutorial.h"

// The first lesson: food, a log, stone and gold, two bushes, the sawmill and the swamp, in that order.
class Tutorial_01 : public BaseTutorial {
 public:
  void Launch() override;

 private:
  using ArrowMap = std::map<BaseInObject*, SceneObject*>;

  // Hides the arrow on that object, and tells whether there was one.
  bool TakeArrow(ArrowMap& arrows, BaseInObject* object);

  void FirstFood_AddedInOrder(BaseInObject* obj);
  void OnArriveHomeFirstFood();
  void Obst_Wood02_AddedInOrder();
  void OnArriveHomeObstWood2();
  void StoneGold_AddedInOrder(BaseInObject* obj);
  void StoneGoldOrdered();
  void StartBushPhase();
  void Bush_AddedInOrder(BaseInObject* obj) { TakeArrow(bushArrows, obj); }
  void BushOnDestroyed_Phase4();
  void BushesCleared();
  void HandleSawmill();
  void OnSawmillAddedInOrder();
  void OnSawmillUpgrade();
  void TargetSwampOnOnBecameAvailable();
  void OnSwampAddedInOrder();
  void SwampOnDestroyed_Phase5();

  ArrowMap foodArrows, stoneGoldArrows, bushArrows;
  BaseInObject* obstwood = nullptr;
  BaseInObject* gold2 = nullptr;
  BaseInObject* targetSwamp = nullptr;
  BaseInObject* stone = nullptr;
  BaseInObject* gold = nullptr;
  Objects bushes;
  int bushesCleared = 0;
};
