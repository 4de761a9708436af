#pragma once

#include "platform/scene/component.h"

class Text;

// The hints about boosters and the slot machine. One that is shown only once counts as seen as soon as it
// is visible, so their windows must start inactive.

class PanelBonusAppearHint : public Component {
 public:
  void Describe(Fields& fields) override { ACTION(OnButtonOkClicked); }
  void OnButtonOkClicked();
};

// Points the player at the map's slot machine button.
class PanelOpenEquipment : public Component {
 public:
  void OnEnable() override;
};

class PanelSlotsHint : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnButtonOkClicked();

 private:
  Text* text = nullptr;
};
