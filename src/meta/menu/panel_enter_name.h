#pragma once

#include <string>

#include "platform/scene/component.h"

class Button;
class InputField;

// The window that asks for a new player's name. Its events come once it has closed.
class PanelEnterName : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(bool isCancelEnabled);
  void Ok();
  void Close();
  // Cancels, where the window may be cancelled; else the field keeps the keyboard.
  void Escape();
  void SetFocusOnInputField();
  // Ends the listener's subscriptions to both events.
  void Forget(const Owner* listener);

  // With the name, trimmed.
  Event<const std::string&> OnEnterNameSuccess;
  Event<> OnEnterNameClose;

 private:
  void OnValueNameChange();

  InputField* inputField = nullptr;
  Button* createButton = nullptr;
  Button* cancelButton = nullptr;
  bool inited = false;
  bool cancelEnabled = true;
};
