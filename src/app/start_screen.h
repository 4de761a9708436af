#pragma once

#include "platform/scene/component.h"

// The first scene, which shows the engine and the common windows at work. It stands where the map will.
class StartScreen : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void Play();
  void Reload();
  void AskToQuit();
};
