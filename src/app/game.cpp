#include "app/game.h"

#include "cheats/components.h"
#include "data/components.h"
#include "foundation/components.h"
#include "guides/components.h"
#include "hud/components.h"
#include "level/components.h"
#include "meta/components.h"
#include "objects/components.h"
#include "platform/scene/scenes.h"
#include "progress/components.h"
#include "services/components.h"
#include "shell/components.h"
#include "tutorial/components.h"

Game::Game(EngineOptions options) : Engine(std::move(options)) {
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
  if (indexes.empty()) throw DataError("the game data folder has no scenes");
  Scenes::I().Load(indexes.front());
}
