/*
 * Shows the profiles in a fixed row of slots and lets the player choose, add or remove one. Slots
 * only raise events; the panel answers them, changes the profiles through PlayerProfileManager and
 * then calls Init, which redraws every slot from the list. A new name comes from PanelEnterName
 * and goes to MenuManager, which creates the profile. Init must also run before the window opens.
 */
#include "meta/menu/panel_select_player.h"

#include "data/saves/player_profile_manager.h"
#include "data/text/localization_manager.h"
#include "foundation/windows/window_manager.h"
#include "meta/menu/menu_manager.h"
#include "meta/menu/panel_enter_name.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/dialogs/dialogs.h"

void ProfileItem::Describe(Fields& fields) {
  FIELDS(profileNameText, addButton, imageSelected, imageUnselected, holder);
  ACTION(OnButtonProfileClick);
  ACTION(OnButtonRemoveClick);
  ACTION(OnButtonAddClick);
}

void ProfileItem::Init(const std::string& name, bool canAdd) {
  profileNameText->text = name;
  SetActiveButtonAdd(canAdd);
}

void ProfileItem::SetActive(bool value) {
  imageSelected->SetActive(value);
  imageUnselected->SetActive(!value);
}

void ProfileItem::SetActiveButtonAdd(bool value) { addButton->Object().SetActive(value); }

void ProfileItem::OnButtonProfileClick() {
  // Lights this slot only; the panel's answer to the event redraws the others.
  SetActive(true);
  OnButtonProfileClickEvent(*this);
}

void PanelSelectPlayer::Describe(Fields& fields) {
  FIELDS(profileItems);
  ACTION(Ok);
}

// Subscribed once here and not in Init, which runs again after every change.
void PanelSelectPlayer::OnCreate() {
  for (ProfileItem* slot : profileItems) {
    slot->OnButtonAddClickEvent.Subscribe(this, &PanelSelectPlayer::OnAddProfileEvent);
    slot->OnButtonRemoveClickEvent.Subscribe(this, &PanelSelectPlayer::OnRemoveProfileEvent);
    slot->OnButtonProfileClickEvent.Subscribe(this, &PanelSelectPlayer::OnSelectProfileEvent);
  }
}

void PanelSelectPlayer::Init() {
  const std::list<ProfileData>& profiles = PlayerProfileManager::I().GetProfiles();
  auto next = profiles.begin();
  for (size_t i = 0; i < profileItems.size(); ++i) {
    ProfileItem& slot = *profileItems[i];
    // Points into the manager's own list. A std::list keeps its elements in place when others come
    // or go, so only removing this very profile makes the pointer stale.
    slot.Profile = i < profiles.size() ? &*next++ : nullptr;
    // The first slot after the last profile offers to add one. With 2 profiles and 4 slots, slots
    // 0 and 1 are filled, 2 has the add button and 3 is empty; with 4 profiles no slot offers it.
    slot.Init(slot.Profile ? slot.Profile->Name : "", i == profiles.size());
    slot.SetActiveHolder(slot.Profile != nullptr);
    slot.SetActive(slot.Profile == PlayerProfileManager::I().GetCurrentProfile());
  }
}

void PanelSelectPlayer::Ok() { ZMT_WindowManager::I().Close("PanelSelectPlayer"); }

void PanelSelectPlayer::OnSelectProfileEvent(ProfileItem& slot) { Select(slot.Profile->Name); }

void PanelSelectPlayer::Select(const std::string& name) {
  PlayerProfileManager::I().SetCurrentProfile(name);
  PlayerProfileManager::I().SaveAll();
  MenuManager::I().UpdateWelcomeLabel();
  // Moves the highlight to the new current profile.
  Init();
}

void PanelSelectPlayer::OnAddProfileEvent(ProfileItem&) {
  auto& panel = ZMT_WindowManager::I().Panel<PanelEnterName>();
  // Drops what an earlier opening may have left, or one name would be answered twice.
  panel.Forget(this);
  panel.OnEnterNameSuccess.Subscribe(this, &PanelSelectPlayer::OnEnterNameSuccess);
  panel.OnEnterNameClose.Subscribe(this, &PanelSelectPlayer::OnEnterNameClose);
  // The player came here by choice, so the window may be cancelled.
  panel.Init(true);
  ZMT_WindowManager::I().OpenModal("PanelEnterName");
}

void PanelSelectPlayer::OnEnterNameSuccess(const std::string& profileName) {
  OnEnterNameClose();
  MenuManager::I().OnEnterNameSuccess(profileName);
  // Needed for a taken name as well as a new one, as MenuManager does not tell which it was.
  Init();
}

void PanelSelectPlayer::OnEnterNameClose() { ZMT_WindowManager::I().Panel<PanelEnterName>().Forget(this); }

void PanelSelectPlayer::OnRemoveProfileEvent(ProfileItem& slot) {
  // One profile has to stay, which the choice of a new current one after a removal relies on.
  if (PlayerProfileManager::I().GetProfiles().size() <= 1)
    return PanelCommonOk::Show(LocalizationManager::GetLocalizedString("menu_lbl_cant_remove_last_player"));
  // Keeps the name and not the slot, because Init can give a slot another profile.
  requestRemovePlayer = slot.Profile->Name;
  PanelYesNo::Ask(this, LocalizationManager::GetLocalizedString("menu_lbl_remove_player_warning"),
                  [this](bool yes) { OnResultRemoveProfileClose(yes); });
}

void PanelSelectPlayer::OnResultRemoveProfileClose(bool result) {
  // Takes the name out and clears the request whichever the answer. The copy also outlives the
  // profile deleted below.
  const std::string name = std::exchange(requestRemovePlayer, "");
  if (!result) return;
  PlayerProfileManager::I().DeleteProfile(name);
  // No slot may point at the removed profile, even if saving fails below.
  Init();
  // The list cannot be empty here, since the question is asked only with two or more profiles.
  // Select then saves, renews the greeting and redraws.
  Select(PlayerProfileManager::I().GetProfiles().back().Name);
}
