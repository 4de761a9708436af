#pragma once

#include <string>

#include "platform/scene/component.h"

class Slider;
class Text;
class Toggle;

// The volumes and the tutorials switch. A change acts at once, but only Ok() writes it to disk.
class PanelSettings : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

  void ApplySettings();
  void Ok();

 private:
  void ShowVersion();
  void OnTutorialsToggleValueChanged(bool value);

  std::string tutorialsEnabledAlertLocalizationKey;
  Slider* soundSlider = nullptr;
  Slider* musicSlider = nullptr;
  Toggle* tutorialsToggle = nullptr;
  Text* copyrightText = nullptr;
  Text* versionText = nullptr;
};
