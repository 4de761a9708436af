#pragma once

#include "platform/scene/template.h"

class Image;
class Text;
struct LocalizationGroup;

// The flag of one language: a tap chooses it.
class LocalizationChangeButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetDataOnInstantiate(const LocalizationGroup& group);

 private:
  Image* buttonImage = nullptr;
  Text* label = nullptr;
  // Shown while this is the language.
  SceneObject* selectedLocaleObject = nullptr;
};

// The window with a flag for each language on offer.
class LocalizationPanel : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(flags, buttonTemplate); }
  void OnCreate() override;

 private:
  SceneObject* flags = nullptr;
  Template buttonTemplate;
};

// Shows the flag of the language and opens the panel. It hides when there is nothing to choose from.
class OpenLocalizationPanelButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  void UpdateLocaleImage();

  Image* buttonImage = nullptr;
  LocalizationPanel* localizationPanel = nullptr;
};
