#include "tutorial/scripted/tutorial_02.h"

#include "level/game_manager.h"
#include "objects/buildings/camp_object.h"

void Tutorial_02::Launch() {
  BaseTutorial::Launch();
  firepit = Required(Nearest("Torch00"), "firepit");
  finalBoulder = Required(Nearest("obst_stone_big01"), "finalBoulder");
  // The level is dark from its first moment, so the lesson of the dark waits for no log: it comes as soon as
  // the pit can be ordered and paid for, before a tap in the dark is refused without a word.
  Listen(GameManager::I().OnResourcesChanged, &Tutorial_02::OnResourcesChanged);
  Listen(firepit->OnBecameAvailable, &Tutorial_02::FirepitOnOnBecameAvailable);
  firePitIsEnoughResources_ = firepit->EnoughResources();
  // It glows once a check has found it ready, which may have been before the lesson began.
  if (firepit->IsPinging()) FirepitOnOnBecameAvailable();
}

void Tutorial_02::Introduce(const BaseInObject* object, const std::string& key) {
  EndStep();
  PointAt(object, ArrowSide::Top);
  ShowHint(key, HintPlace::At({0.5f, 0.15f}));
}

bool Tutorial_02::Obeyed(const BaseInObject* ordered, const BaseInObject* awaited) {
  if (ordered != awaited) return false;
  EndStep();
  HideArrowsAndHint();
  return true;
}

void Tutorial_02::OnResourcesChanged() {
  firePitIsEnoughResources_ = firepit->EnoughResources();
  CheckFirepit();
}

void Tutorial_02::FirepitOnOnBecameAvailable() {
  firePitIsAvailable_ = true;
  CheckFirepit();
}

void Tutorial_02::CheckFirepit() {
  if (!firePitIsAvailable_) return;
  // A quick player has ordered it, or lit it, already.
  if (AlreadyOrdered(firepit)) return OnFirepitPressed(firepit);
  if (!firePitIsEnoughResources_) return;
  Introduce(firepit, "hint_2_1");
  Listen(Orders(), &Tutorial_02::OnFirepitPressed);
}

void Tutorial_02::OnFirepitPressed(BaseInObject* obj) {
  if (!Obeyed(obj, firepit)) return;
  camp = GameManager::I().campObject();
  // Steps that the player has taken out of turn are passed over.
  if (!camp->CanBeUsed() || AlreadyOrdered(camp)) return OnCampAddedToOrder(camp);
  Listen(camp->OnBecameAvailable, &Tutorial_02::CampObjectOnOnBecameAvailable);
}

void Tutorial_02::CampObjectOnOnBecameAvailable(BaseInObject* obj) {
  Introduce(obj, "hint_2_2");
  Listen(Orders(), &Tutorial_02::OnCampAddedToOrder);
}

void Tutorial_02::OnCampAddedToOrder(BaseInObject* obj) {
  if (!Obeyed(obj, camp)) return;
  sawmill = Nearest("Sawmill01");
  if (!sawmill || AlreadyOrdered(sawmill)) return OnSawmillAddedToOrder(sawmill);
  Listen(sawmill->OnBecameAvailable, &Tutorial_02::ShowSawmillHint);
}

void Tutorial_02::ShowSawmillHint(BaseInObject* obj) {
  Introduce(obj, "hint_2_3");
  Listen(Orders(), &Tutorial_02::OnSawmillAddedToOrder);
}

void Tutorial_02::OnSawmillAddedToOrder(BaseInObject* obj) {
  if (Obeyed(obj, sawmill))
    Listen(finalBoulder->OnBecameAvailable, &Tutorial_02::FinalBoulderOnOnBecameAvailable);
}

void Tutorial_02::FinalBoulderOnOnBecameAvailable() {
  Introduce(finalBoulder, "hint_2_4");
  Listen(Orders(), &Tutorial_02::OnBoulderAddedToOrder);
}

void Tutorial_02::OnBoulderAddedToOrder(BaseInObject* obj) { Obeyed(obj, finalBoulder); }
