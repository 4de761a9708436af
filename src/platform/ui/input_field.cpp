/*
 * Edits a line of text from the input events of each frame while the field has focus. A service
 * holds the one focused field, and Focus takes the focus from the one before. Typing and editing
 * keys change the text through SetValue, which cuts it, updates the label and caret, and then
 * tells the listeners.
 */
#include "platform/ui/input_field.h"

#include <utf8.h>

#include "platform/ui/layout_group.h"

namespace {

constexpr float kCaretWidth = 4;
constexpr float kCaretBelowBaseline = 0.15f;  // In ems.
constexpr double kBlinkSeconds = 1;

struct FocusedField {
  Weak<InputField> field;
};

// One element per code point, so that the caret and the limit never split a multi-byte letter.
// Invalid bytes are replaced first, because the conversion throws on them.
std::u32string Letters(const std::string& text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

}  // namespace

InputField::InputField() { ShowNoPress(); }

void InputField::Describe(Fields& fields) {
  Control::Describe(fields);
  FIELDS(label, characterLimit, onValueChanged, onSubmit, onCancel);
  OPTIONAL_FIELDS(placeholder);
  ACTION(Focus);
}

void InputField::OnCreate() {
  label->tags = label->wrap = false;
  caret_ = &SceneObject::Create("Caret", &label->Object());
  caret_->Add<Image>().color = label->color;
  Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  Unfocus();
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) Focus();
}

void InputField::Focus() {
  if (focused_) return;
  Weak<InputField>& current = Service<FocusedField>().field;
  // The old field must let go first, or its EndTyping would come after this field's BeginTyping.
  if (current) current->Unfocus();
  current = this;
  focused_ = true;
  afterCaret_ = 0;
  lastKeyTime_ = Time::RealNow();
  Service<Input>().BeginTyping();
}

void InputField::Unfocus() {
  // A second call does nothing, so each EndTyping answers one BeginTyping.
  if (!std::exchange(focused_, false)) return;
  Service<Input>().EndTyping();
  Show();
}

void InputField::OnUpdate() {
  if (!focused_) return;
  for (const InputEvent& event : Service<Input>().Events()) {
    // A key or a listener can take the focus away midway; the remaining events are then not for
    // this field.
    if (!focused_) break;
    if (event.kind == InputEvent::Kind::Text) Type(event.text);
    if (event.kind == InputEvent::Kind::KeyDown) Press(event.key);
  }
  Show();
}

void InputField::Type(const std::string& typed) {
  std::u32string added = Letters(typed);
  // Drops control characters such as line breaks and tabs.
  std::erase_if(added, [](char32_t letter) { return letter < ' '; });
  std::u32string letters = Letters(value_);
  if (characterLimit > 0) added = added.substr(0, static_cast<size_t>(characterLimit) - letters.size());
  // The distance from the end stays the same, which puts the caret behind the new text: "X" typed
  // into "abcd" with 1 after the caret gives "abcXd", still with 1 after it.
  SetValue(utf8::utf32to8(letters.insert(letters.size() - afterCaret_, added)));
}

void InputField::Press(Key key) {
  lastKeyTime_ = Time::RealNow();
  std::u32string letters = Letters(value_);
  const size_t caret = letters.size() - afterCaret_;
  if (key == Key::Backspace && caret > 0) SetValue(utf8::utf32to8(letters.erase(caret - 1, 1)));
  if (key == Key::Delete && afterCaret_ > 0) {
    // Lowered before SetValue, which already draws the caret and calls listeners. In "abcd" with 2
    // after the caret, "c" goes and 1 is left.
    --afterCaret_;
    SetValue(utf8::utf32to8(letters.erase(caret, 1)));
  }
  if (key == Key::Left && caret > 0) ++afterCaret_;
  if (key == Key::Right && afterCaret_ > 0) --afterCaret_;
  if (key == Key::Home) afterCaret_ = letters.size();
  if (key == Key::End) afterCaret_ = 0;
  // Comes before the events, so that a listener can call Focus() again and keep it.
  if (key == Key::Enter || key == Key::Escape) Unfocus();
  if (key == Key::Enter) onSubmit();
  if (key == Key::Escape) onCancel();
}

void InputField::SetValue(const std::string& value) {
  std::u32string letters = Letters(value);
  if (characterLimit > 0) letters = letters.substr(0, static_cast<size_t>(characterLimit));
  afterCaret_ = std::min(afterCaret_, letters.size());
  const std::string cut = utf8::utf32to8(letters);
  // The new value is stored before anyone hears of it, so a listener that sets the same value
  // again ends here and causes no loop.
  if (std::exchange(value_, cut) == cut) return;
  Show();
  onValueChanged(cut);
}

void InputField::Show() {
  label->text = value_;
  if (placeholder) placeholder->SetActive(value_.empty());
  if (!Alive(caret_)) return;
  // Shown for the first half of each blink period, counted from the last key, so the caret is
  // visible right after a key press.
  caret_->SetActive(focused_ && std::fmod(Time::RealNow() - lastKeyTime_, kBlinkSeconds) < kBlinkSeconds / 2);
  if (!focused_) return;
  // Before the placeholder's first letter, rather than over its middle.
  const Text* hint = value_.empty() && placeholder ? placeholder->Get<Text>() : nullptr;
  const float size = hint ? hint->FittedSize() : label->FittedSize();
  // The caret is a child of the label, so a pen position in the placeholder's space is taken
  // through world space into the label's.
  const Vec2 pen = hint ? label->Object().ToWorld().Inverse() * (placeholder->ToWorld() * hint->PenBefore(0))
                        : label->PenBefore(Letters(value_).size() - afterCaret_);
  caret_->SetSize({kCaretWidth, size});
  PlaceCorner(*caret_, pen - Vec2(0, kCaretBelowBaseline * size));
}
