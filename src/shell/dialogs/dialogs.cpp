/*
 * Fills and opens the question and notice panels, sizes hints, and filters what is typed into a
 * field. Ask and Show set the text of the scene's panel first, then open it by name through the
 * window manager. The answer or the confirmation is handed to the manager's Close as a callback.
 */
#include "shell/dialogs/dialogs.h"

#include <utf8.h>

#include <locale>

#include "data/text/localization_manager.h"
#include "foundation/strings.h"
#include "foundation/windows/window_manager.h"
#include "platform/gfx/fonts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace {

constexpr float kHintMargins = 300;
constexpr float kLongWord = 100;

}  // namespace

bool InputFieldSymbolController::Admits(char32_t character, bool bold) {
  static const std::locale kUnicode("C.UTF-8");
  const bool space = Strings::IsUnicodeSpace(character) && !Strings::BreaksLine(character);
  // A character must pass both tests: it is a letter, digit or space, and the font has it in the
  // weight that the field uses.
  return (space || std::isalnum(static_cast<wchar_t>(character), kUnicode)) &&
         Service<Fonts>().Has(character, bold);
}

void PanelYesNo::Ask(const Owner* asker, const std::string& question, std::function<void(bool)> onResult) {
  auto& panel = ZMT_WindowManager::I().Panel<PanelYesNo>();
  panel.Init(question);
  // A question that is asked again before its answer must not be acted on twice.
  panel.OnResultClose.Unsubscribe(asker);
  panel.OnResultClose.SubscribeOnce(asker, std::move(onResult));
  ZMT_WindowManager::I().OpenModal("PanelYesNo");
}

void PanelYesNo::Describe(Fields& fields) {
  FIELDS(message);
  ACTION(Yes);
  ACTION(No);
}

void PanelYesNo::Init(const std::string& question) { message->text = question; }

void PanelYesNo::Answer(bool result) {
  ZMT_WindowManager::I().Close("PanelYesNo", [this, result] { OnResultClose(result); });
}

void PanelCommonOk::Show(const std::string& notice) {
  ZMT_WindowManager::I().Panel<PanelCommonOk>().Init(notice);
  ZMT_WindowManager::I().OpenModal("PanelCommonOk");
}

void PanelCommonOk::Describe(Fields& fields) {
  FIELDS(messageText);
  ACTION(Ok);
}

void PanelCommonOk::Init(const std::string& message) { messageText->text = message; }

void PanelCommonOk::Ok() { ZMT_WindowManager::I().Close("PanelCommonOk", OnOk); }

void PanelHint::Describe(Fields& fields) { FIELDS(text, key, maxWidth); }

void PanelHint::OnEnable() {
  // Set at once, since the language may have changed while the panel was disabled and not
  // subscribed.
  SetLocale();
  LocalizationManager::I().OnLanguageLoaded.Subscribe(this, &PanelHint::SetLocale);
}

void PanelHint::OnDisable() { LocalizationManager::I().OnLanguageLoaded.Unsubscribe(this); }

void PanelHint::SetLocale() {
  text->text = key.empty() ? "" : LocalizationManager::GetLocalizedString(key);
  // Two lines are made about equally long.
  const float oneLine = text->PreferredWidth();
  // With a maximum of 1900, a text of 1500 stays on one line and the panel is 1800 wide. A text of
  // 2000 gets lines of 1100, and the panel is 1400 wide. The extra 100 leaves room for a word that
  // does not break evenly at the middle.
  const float line = oneLine + kHintMargins > maxWidth ? oneLine / 2 + kLongWord : oneLine;
  Object().SetSize({std::min(line + kHintMargins, maxWidth), Object().Size().y});
}

void InputFieldSymbolController::Describe(Fields& fields) { FIELDS(inputField); }

void InputFieldSymbolController::OnStart() {
  inputField->onValueChanged.Subscribe(this, &InputFieldSymbolController::Filter);
}

void InputFieldSymbolController::Filter(const std::string& typed) {
  // Invalid bytes are replaced first, because utf8to32 throws on them.
  std::u32string characters = utf8::utf8to32(utf8::replace_invalid(typed));
  const bool bold = inputField->label->bold;
  // The field is written only if something was removed, so a value that already passes does not
  // cause another change.
  if (std::erase_if(characters, [bold](char32_t character) { return !Admits(character, bold); }) > 0)
    inputField->SetValue(utf8::utf32to8(characters));
}

void AutoCanvasSetter::OnCreate() {
  Object().Require<Canvas>().order = sortingOrder;
  Object().SetLayer(layerName);
}
