#pragma once

#include "platform/ui/image.h"

// Runs the loader scene: brings in the target scene behind a progress bar.
class Loader : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(loadBar); }
  void OnStart() override { StartRoutine(Loading()); }

 private:
  Routine Loading();

  Image* loadBar = nullptr;
};
