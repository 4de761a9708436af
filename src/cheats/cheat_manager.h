#pragma once

#include "foundation/singleton.h"

// Answers the developer's keys, when "settings.txt" enables cheats. docs/publishing.md lists them.
class CheatManager : public GlobalSingletonBehaviour<CheatManager> {
 public:
  void OnUpdate() override;
  // Finishes the running level without a star. No key is bound to it.
  static void OpenLevelWithoutStars();
};
