/*
 * Looks at the keyboard on each update and runs the commands whose key is pressed and whose place
 * is the current one. The place follows from the current scene, so one digit can serve twice: '2'
 * adds resources in a level and spins for an axe at the slots. The keys do nothing unless the
 * settings enable cheats.
 */
#include "cheats/cheat_manager.h"

#include "cheats/cheat_commands.h"
#include "level/game_manager.h"
#include "level/level_task_controller.h"
#include "meta/slots/slots_manager.h"
#include "platform/gfx/stage.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "progress/game_bonuses_manager.h"
#include "progress/game_bonuses_progress_manager.h"
#include "shell/project_settings.h"
#include "shell/transition_manager.h"

namespace {

enum class Place { Elsewhere, Level, Map, Slots };

// Tells where a command may run. Both map scenes count as one place, and a scene without cheats of
// its own is Elsewhere, which no binding names.
Place CurrentPlace() {
  switch (TransitionManager::GetIDCurrentScene()) {
    case TransitionManager::ID_SCENE_GAME:
      // The commands would find no tasks and no stock while the level boots.
      return GameManager::I().IsInit() ? Place::Level : Place::Elsewhere;
    case TransitionManager::ID_SCENE_MAP:
    case TransitionManager::ID_SCENE_MAP_EXTRA:
      return Place::Map;
    case TransitionManager::ID_SCENE_SLOTS:
      return Place::Slots;
    default:
      return Place::Elsewhere;
  }
}

void NextLevel() { CheatCommands::PassAndMove(1); }
void BackLevel() { CheatCommands::PassAndMove(-1); }
void OpenLevels() { CheatCommands::PassAllLevels(/*seeComics=*/true); }
void OpenFirstTask() { LevelTaskController::I().DoFirstTask(); }
void FillBonuses() { GameManager::I().FillBonuses(); }
void FillChest() { GameBonusesProgressManager::I().CheatFill(); }

void AddResources() {
  using enum Resource::Types;
  CheatCommands::AddTenOf({Food, Stone, Wood, Gold});
}

// The star count is a template argument, so that each count gives a plain function without
// parameters, as the binding table needs. The slot prizes are done the same way.
template <int Stars>
void OpenLevelWithStars() {
  GameManager::I().DoPassLevel(Stars);
}

void ActivateBonuses() {
  // The loop relies on the kinds being numbered from 0 without gaps, here 0 to 7. A new kind is
  // reached only if kTypeCount grows with it.
  for (int type = 0; type < GameBonus::kTypeCount; ++type) {
    GameBonusesManager::I().StartBonus(static_cast<GameBonus::GameBonusTypes>(type));
  }
  TransitionManager::I().RestartScene();
}

template <SlotPrizeType Prize>
void SlotsPrize() {
  SlotsManager::I().SpinWithPrize(Prize);
}

void SlotsLosePrize() { SlotsManager::I().SpinWithLose(); }

struct Binding {
  char key;
  Place place;
  void (*command)();
};

// A key may appear again for another place. The loop in OnUpdate does not stop at a match, so a
// repeated pair of key and place would run both commands.
constexpr Binding kBindings[] = {
    {'N', Place::Level, NextLevel},
    {'B', Place::Level, BackLevel},
    {'2', Place::Level, AddResources},
    {'3', Place::Level, OpenLevelWithStars<1>},
    {'4', Place::Level, OpenLevelWithStars<2>},
    {'5', Place::Level, OpenLevelWithStars<3>},
    {'6', Place::Level, OpenFirstTask},
    {'7', Place::Level, FillBonuses},
    {'O', Place::Map, OpenLevels},
    {'M', Place::Map, ActivateBonuses},
    {'K', Place::Map, FillChest},
    {'1', Place::Slots, SlotsPrize<SlotPrizeType::Boots>},
    {'2', Place::Slots, SlotsPrize<SlotPrizeType::Axe>},
    {'3', Place::Slots, SlotsPrize<SlotPrizeType::Shovel>},
    {'4', Place::Slots, SlotsPrize<SlotPrizeType::Sword>},
    {'5', Place::Slots, SlotsPrize<SlotPrizeType::Hammer>},
    {'6', Place::Slots, SlotsPrize<SlotPrizeType::Pickaxe>},
    {'7', Place::Slots, SlotsPrize<SlotPrizeType::Gem>},
    {'8', Place::Slots, SlotsLosePrize},
};

}  // namespace

void CheatManager::OpenLevelWithoutStars() {
  // This does not go through the table, so it has to check the place itself.
  if (CurrentPlace() == Place::Level) OpenLevelWithStars<0>();
}

void CheatManager::OnUpdate() {
  if (!ProjectSettings::I().isCheatEnabled) return;
  const Input& input = Service<Input>();
  for (const Binding& binding : kBindings) {
    // The key is tested first, so the scene is looked up only for a pressed key.
    if (input.KeyPressed(KeyOf(binding.key)) && binding.place == CurrentPlace()) binding.command();
  }
  // The screenshot stands outside the table because it works in every place, even while a level
  // boots.
  if (input.KeyPressed(KeyOf('P'))) Files::WriteSave("screen.png", Stage::I().CapturePng());
}
