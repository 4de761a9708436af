/*
 * Asks for a player's name and hands it on, trimmed, through an event raised from the window's
 * closing. Init must run before each opening: it empties the field and settles whether the player
 * may cancel. The create button shows only while the field holds something, and Ok checks again
 * after trimming.
 */
#include "meta/menu/panel_enter_name.h"

#include "data/text/localization_manager.h"
#include "foundation/strings.h"
#include "foundation/windows/window_manager.h"
#include "platform/ui/input_field.h"
#include "shell/dialogs/dialogs.h"

void PanelEnterName::Describe(Fields& fields) {
  FIELDS(inputField, createButton, cancelButton);
  ACTION(Ok);
  ACTION(Close);
  ACTION(Escape);
  ACTION(SetFocusOnInputField);
}

void PanelEnterName::Init(bool isCancelEnabled) {
  cancelEnabled = isCancelEnabled;
  inputField->SetValue("");
  cancelButton->Object().SetActive(isCancelEnabled);
  createButton->Object().SetActive(false);
  SetFocusOnInputField();
  // Init runs for each opening, but the field needs one subscription: exchange gives false the
  // first time and true from then on.
  if (std::exchange(inited, true)) return;
  inputField->onValueChanged.Subscribe(this, [this](const std::string&) { OnValueNameChange(); });
}

// Asks the field, because its filter may have dropped what the event brought. A player who has typed may
// still change their mind.
void PanelEnterName::OnValueNameChange() {
  createButton->Object().SetActive(!inputField->Value().empty());
  cancelButton->Object().SetActive(cancelEnabled);
}

void PanelEnterName::Ok() {
  const std::string name(Strings::TrimUnicodeSpace(inputField->Value()));
  // A name of spaces alone shows the create button, yet trims to nothing and ends up below. The
  // callback keeps its own copy of the name.
  if (!name.empty())
    return ZMT_WindowManager::I().Close("PanelEnterName", [this, name] { OnEnterNameSuccess(name); });

  Event<>& onRead = ZMT_WindowManager::I().Panel<PanelCommonOk>().OnOk;
  // Once only, since other callers share this message window and their OK must not move the focus
  // here.
  onRead.SubscribeOnce(this, [this] { SetFocusOnInputField(); });
  PanelCommonOk::Show(LocalizationManager::GetLocalizedString("menu_lbl_player_name_empty"));
  inputField->SetValue("");
  inputField->Unfocus();
}

void PanelEnterName::Close() { ZMT_WindowManager::I().Close("PanelEnterName", OnEnterNameClose); }

void PanelEnterName::Escape() {
  if (cancelEnabled) return Close();
  SetFocusOnInputField();
}

void PanelEnterName::SetFocusOnInputField() { inputField->Focus(); }

void PanelEnterName::Forget(const Owner* listener) {
  OnEnterNameSuccess.Unsubscribe(listener);
  OnEnterNameClose.Unsubscribe(listener);
}
