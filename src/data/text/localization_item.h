#pragma once

#include <string>

#include "platform/scene/component.h"

// Keeps the Text of its object in the current language.
class LocalizationItem : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(stringId); }
  void OnStart() override;

  void SetStringId(std::string id);
  void Refresh();

  std::string stringId;
};

// Gives the Image of its object a picture of the language that is current when it is created.
class LocalizationImage : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(stringId); }
  void OnCreate() override;

  std::string stringId;
};

// Keeps the Image of its object on the logo of the current language.
class LogoImageHelper : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  // Swells and shrinks for as long as it lives.
  void PulseLogoAnimation();

 private:
  void SetLogo();

  float pulseDuration = 4;
  float pulseScale = 1.1f;
};
