#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class Button;
class ProfileData;
class Text;

// One slot of the players' window: a player, the button that adds one, or nothing.
class ProfileItem : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(const std::string& name, bool canAdd);
  // Chooses between the selected and the unselected look.
  void SetActive(bool value);
  void SetActiveHolder(bool value) { holder->SetActive(value); }
  void SetActiveButtonAdd(bool value);

  void OnButtonProfileClick();
  void OnButtonRemoveClick() { OnButtonRemoveClickEvent(*this); }
  void OnButtonAddClick() { OnButtonAddClickEvent(*this); }

  // Null in a free slot.
  const ProfileData* Profile = nullptr;
  Event<ProfileItem&> OnButtonProfileClickEvent, OnButtonRemoveClickEvent, OnButtonAddClickEvent;

 private:
  Text* profileNameText = nullptr;
  Button* addButton = nullptr;
  SceneObject* imageSelected = nullptr;
  SceneObject* imageUnselected = nullptr;
  SceneObject* holder = nullptr;
};

// The window that selects, adds and removes players. Every change is saved at once.
class PanelSelectPlayer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  // Fills the slots from the profiles.
  void Init();
  void Ok();

 private:
  void OnSelectProfileEvent(ProfileItem& slot);
  void OnAddProfileEvent(ProfileItem& slot);
  void OnEnterNameSuccess(const std::string& profileName);
  void OnEnterNameClose();
  void OnRemoveProfileEvent(ProfileItem& slot);
  void OnResultRemoveProfileClose(bool result);
  void Select(const std::string& name);

  std::vector<ProfileItem*> profileItems;
  // The player whom the open question is about.
  std::string requestRemovePlayer;
};
