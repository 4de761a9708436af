/*
 * Closes hint windows by name when the player taps OK, and notes in the profile that a hint has
 * been seen as soon as it is enabled.
 */
#include "meta/chest/hint_panels.h"

#include "data/text/localization_manager.h"
#include "data/user_data.h"
#include "foundation/windows/window_manager.h"
#include "platform/ui/text.h"

void PanelBonusAppearHint::OnButtonOkClicked() { ZMT_WindowManager::I().Close("PanelBonusAppearHint"); }

void PanelOpenEquipment::OnEnable() { UserData::I().SetOpenEquipmentPanelShown(true); }

void PanelSlotsHint::Describe(Fields& fields) {
  FIELDS(text);
  ACTION(OnButtonOkClicked);
}

void PanelSlotsHint::OnEnable() {
  UserData::I().SetSlotsHintPanelShown(true);
  // Looked up each time the hint is enabled, not once at creation.
  text->text = LocalizationManager::GetLocalizedString("slot_hint_02");
}

void PanelSlotsHint::OnButtonOkClicked() { ZMT_WindowManager::I().Close("PanelSlotsHint"); }
