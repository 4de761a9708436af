#pragma once

#include <functional>
#include <string>

#include "platform/input/pointer.h"

class InputField;
class Text;

// The question of the window "PanelYesNo". The answer comes once the window has closed.
class PanelYesNo : public Component {
 public:
  // Opens the scene's dialog, and calls `onResult` once, unless `asker` is gone by then.
  static void Ask(const Owner* asker, const std::string& question, std::function<void(bool)> onResult);

  void Describe(Fields& fields) override;
  void Init(const std::string& question);
  void Yes() { Answer(true); }
  void No() { Answer(false); }

  Event<bool> OnResultClose;

 private:
  void Answer(bool result);

  Text* message = nullptr;
};

// The notice of the window "PanelCommonOk".
class PanelCommonOk : public Component {
 public:
  // Opens the scene's dialog.
  static void Show(const std::string& notice);

  void Describe(Fields& fields) override;
  void Init(const std::string& message);
  void Ok();

  Event<> OnOk;

 private:
  Text* messageText = nullptr;
};

// A tutorial's hint, as wide as its text needs.
class PanelHint : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override { OnClick(); }

  // The text changes when the panel is next shown or updated.
  void Init(std::string textKey) { key = std::move(textKey); }
  const std::string& Key() const { return key; }
  void UpdateView() { SetLocale(); }
  void SetLocale();

  Event<> OnClick;

 private:
  Text* text = nullptr;
  std::string key;
  // A longer text wraps, so that the panel stays on the screen.
  float maxWidth = 1900;
};

// Keeps all but letters, digits and spaces out of an input field: a name that can be a file's, that stays on
// one line, and that the field's font can draw.
class InputFieldSymbolController : public Component {
 public:
  static bool Admits(char32_t character, bool bold);
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  void Filter(const std::string& typed);

  InputField* inputField = nullptr;
};

// Lifts a canvas that lies inside another to an order of its own.
class AutoCanvasSetter : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(sortingOrder, layerName); }
  void OnCreate() override;

 private:
  int sortingOrder = 0;
  std::string layerName;
};
