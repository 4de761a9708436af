/*
 * Puts the game together on top of the engine: the constructor registers the components of each
 * module, and a separate call picks the scene to begin with. main makes that call after
 * construction and before Run.
 */
#include "app/game.h"

#include "cheats/components.h"
#include "data/components.h"
#include "foundation/components.h"
#include "guides/components.h"
#include "hud/components.h"
#include "level/components.h"
#include "meta/components.h"
#include "objects/components.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"
#include "progress/components.h"
#include "services/components.h"
#include "shell/components.h"
#include "shell/transition_manager.h"
#include "tutorial/components.h"

Game::Game(EngineOptions options) : Engine(std::move(options)) {
  // The Engine base is constructed before this body runs, so its services can be asked for here.
  ComponentRegistry& registry = Service<ComponentRegistry>();
  RegisterFoundationComponents(registry);
  RegisterDataComponents(registry);
  RegisterProgressComponents(registry);
  RegisterServicesComponents(registry);
  RegisterShellComponents(registry);
  RegisterLevelComponents(registry);
  RegisterObjectsComponents(registry);
  RegisterHudComponents(registry);
  RegisterTutorialComponents(registry);
  RegisterMetaComponents(registry);
  RegisterGuidesComponents(registry);
  RegisterCheatsComponents(registry);
}

void Game::LoadFirstScene() {
  const std::vector<int> indexes = Scenes::I().Indexes();
  // front() needs at least one element, so an empty list has to throw first.
  if (indexes.empty()) throw DataError("the game data folder has no scenes");
  int first = indexes.front();
  // A missing splash is logged but does not stop the start. With scenes 3 and 5 and no menu scene,
  // the game starts with 3.
  if (constexpr int kSplash = 0; first != kSplash) {
    // The menu makes the start that the rest of the game expects.
    if (Scenes::I().Exists(TransitionManager::ID_SCENE_MENU)) first = TransitionManager::ID_SCENE_MENU;
    Log::Error("Scenes/00_splash.json is missing, so the game starts with scene {}", first);
  }
  Scenes::I().Load(first);
}
