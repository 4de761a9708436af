#pragma once

#include "foundation/singleton.h"
#include "meta/splash/splash_show.h"

// The first scene of the run: shows the pictures of "Splash/splashes.txt", then loads the menu. Whatever is
// wrong with them is logged, and the menu comes all the same.
class SplashManager : public Component {
 public:
  SplashManager();
  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(Starting()); }
  void OnPointer_Down();

 private:
  Routine Starting();

  RawImage* imageRender = nullptr;
  SplashShow show_;
};

// Comes before those pictures in a build for a download portal, whose logo lies beside the installed game.
class AdditionalSplashManager : public LocalSingletonBehaviour<AdditionalSplashManager> {
 public:
  AdditionalSplashManager();
  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(Starting()); }
  void OnPointer_Down() { show_.Press(); }

  bool isFinished = false;

 private:
  Routine Starting();

  RawImage* imageRender = nullptr;
  SplashShow show_;
};
