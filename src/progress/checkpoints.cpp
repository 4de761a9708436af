#include "progress/checkpoints.h"

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"

void SaveAtCheckpoints(const Owner* keeper, const std::function<void()>& save) {
  // A keeper also saves as the run ends, when it is too late to make this.
  UserData::Init();
  Scenes::I().OnLeaving.Subscribe(keeper, save);
  PlayerProfileManager::I().OnProfileLeaving.Subscribe(keeper, save);
  Engine::I().OnBackground.Subscribe(keeper, [save](bool inBackground) {
    if (inBackground) save();
  });
}
