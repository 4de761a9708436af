#pragma once

#include "foundation/singleton.h"

class Image;

// The black cover of a scene; "in" is towards black. Fades go by real time, at `speed` covers a second.
class FadeManager : public LocalSingletonBehaviour<FadeManager> {
 public:
  // The speed of a scene change.
  static constexpr float kUsualSpeed = 2;

  void Describe(Fields& fields) override;

  Routine FadeIn(float speed);
  // Ends with the cover out of the pointer's way.
  Routine FadeOut(float speed);
  void ForceFadeIn() { Cover(1); }
  void ForceFadeOut() { Cover(0); }
  // How a scene begins: black at once, and then fading out by itself.
  RoutineHandle Reveal(float speed = kUsualSpeed) { return StartRoutine(FadeOut(speed)); }

  Image* fadeImage = nullptr;

 protected:
  void DoAwake() override { Uncover(); }

 private:
  void Cover(float alpha);
  void Uncover();
};
