// The short tutorials that each introduce one kind of level object.
#pragma once

#include "tutorial/base_tutorial.h"

// Points at the plates of a gate once two of them can be reached.
class ButtonsTutorial : public BaseTutorial {
 public:
  void Launch() override;

 protected:
  explicit ButtonsTutorial(const char* hintKey) : hintKey_(hintKey) {}

  Objects buttons;

 private:
  void OnButton1BecameAvailable(BaseInObject* button);
  void ShowButtons1Hint();

  const char* hintKey_;
  Objects availableButtons;
};

// Its hint stays until the gate opens.
class Tutorial_03 : public ButtonsTutorial {
 public:
  Tutorial_03() : ButtonsTutorial("hint_3_2") {}
  void Launch() override;

 private:
  Routine WaitGateOpened();
};

// Ends when both plates are held.
class Tutorial_09 : public ButtonsTutorial {
 public:
  Tutorial_09() : ButtonsTutorial("hint_9_1") {}
  void Launch() override;

 private:
  Routine WaitStopTutorial();
};

// A tutorial that ends with the order for its subject.
class OrderTutorial : public BaseTutorial {
 protected:
  void StopOnOrder();

  BaseInObject* subject = nullptr;

 private:
  void OnObjectAddedInOrder(BaseInObject* obj);
};

// The first shrine.
struct Tutorial_05 : OrderTutorial {
  void Launch() override;
};

// The shrine of the gold mines, once it can be lit.
class Tutorial_07 : public OrderTutorial {
 public:
  void Launch() override;

 private:
  void Altar_OnBecameAvailable();
};

// The altar, once it can be woken.
class Tutorial_13 : public OrderTutorial {
 public:
  void Launch() override;

 private:
  void ArenaOnOnBecameAvailable();
};

// The market.
struct Tutorial_08 : BaseTutorial {
  void Launch() override;
};

// Torches.
struct Tutorial_31 : BaseTutorial {
  void Launch() override;
};
