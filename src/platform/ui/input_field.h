#pragma once

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

// One line that the player types. It has the keyboard from a tap or Focus() until Enter, Escape, or until it
// is hidden or another field takes over.
class InputField : public Control {
 public:
  InputField();
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;

  const std::string& Value() const { return value_; }
  // Cuts it to the limit, and raises onValueChanged when that is a change.
  void SetValue(const std::string& value);
  void Focus();
  void Unfocus();
  bool IsFocused() const { return focused_; }

  Text* label = nullptr;
  // Active while the field is empty, with the caret before it. Optional.
  SceneObject* placeholder = nullptr;
  // In characters; 0 for no limit.
  int characterLimit = 0;
  Event<std::string> onValueChanged;
  // Enter was pressed.
  Event<> onSubmit;
  // Escape was pressed.
  Event<> onCancel;

 private:
  void Type(const std::string& typed);
  void Press(Key key);
  void Show();

  std::string value_;
  std::size_t afterCaret_ = 0;  // Counted from the end, so that a filter that drops a letter leaves it right.
  SceneObject* caret_ = nullptr;
  double lastKeyTime_ = 0;
  bool focused_ = false;
};
