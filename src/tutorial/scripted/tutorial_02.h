#pragma once

#include "tutorial/base_tutorial.h"

// Points out the fire pit, the camp, the sawmill and the boulder, each as soon as it can be ordered.
class Tutorial_02 : public BaseTutorial {
 public:
  void Launch() override;

 private:
  void Introduce(const BaseInObject* object, const std::string& key);

  void OnResourcesChanged();
  void FirepitOnOnBecameAvailable();
  void CheckFirepit();
  void OnFirepitPressed(BaseInObject* obj);
  void CampObjectOnOnBecameAvailable(BaseInObject* obj);
  void OnCampAddedToOrder(BaseInObject* obj);
  void ShowSawmillHint(BaseInObject* obj);
  void OnSawmillAddedToOrder(BaseInObject* obj);
  void FinalBoulderOnOnBecameAvailable();
  void OnBoulderAddedToOrder(BaseInObject* obj);
  // Ends the step when the order is the awaited one.
  bool Obeyed(const BaseInObject* ordered, const BaseInObject* awaited);

  BaseInObject* firepit = nullptr;
  BaseInObject* sawmill = nullptr;
  BaseInObject* camp = nullptr;
  BaseInObject* finalBoulder = nullptr;
  bool firePitIsEnoughResources_ = false;
  bool firePitIsAvailable_ = false;
};
