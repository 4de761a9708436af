#pragma once

#include "objects/base_in_object.h"

class Particles;

// Blocks a road until something elsewhere opens it.
class BaseGate : public BaseInObject {
 public:
  void Describe(Fields& fields) override;
  bool Opened() const { return node->IsFree; }

 protected:
  void Open();

 private:
  Sprite openedSprite;
  Particles* effectOpen = nullptr;
};

// Opens when its key has flown to it.
class GateObject : public BaseGate {
 public:
  void DoOpen(Vec2 pos, const Template& keyPrefab) { StartRoutine(IEDoOpen(pos, keyPrefab)); }

 private:
  Routine IEDoOpen(Vec2 pos, Template keyPrefab);
};

class ButtonObject;

// Opens when both of its buttons are held at once.
class ButtonGateObject : public BaseGate {
 public:
  // Holds a button until the other is held too, or the time is up.
  Routine WaitOtherButton(float duration, ButtonObject* button);

 private:
  static constexpr int NEED_BUTTONS = 2;
  int nowActivateButtons_ = 0;
};
