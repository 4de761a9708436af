#pragma once

#include "platform/engine.h"

// One run of Hearthroad: the engine with all of the game's components. Dropping it and making another on
// the same save folder is a restart.
class Game : public Engine {
 public:
  explicit Game(EngineOptions options);

  // Asks for the first scene, where a player's run begins.
  void LoadFirstScene();
};
