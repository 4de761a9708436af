/*
 * Uncovers the loader scene, loads TransitionManager's TargetScene in the background and lets it
 * take over only after the screen is covered again.
 */
#include "shell/loader.h"

#include "foundation/fade_manager.h"
#include "platform/scene/scenes.h"
#include "shell/transition_manager.h"

namespace {
constexpr float kBreath = 0.1f;
}

Routine Loader::Loading() {
  FadeManager& fader = FadeManager::I();
  Time::SetScale(1);
  loadBar->fill = 0;
  fader.ForceFadeIn();
  co_await Seconds(kBreath);
  co_await fader.FadeOut(FadeManager::kUsualSpeed);
  co_await NextFrame();

  const std::shared_ptr<SceneLoad> load = Scenes::I().LoadInBackground(TransitionManager::I().TargetScene);
  load->allowActivation = false;
  while (loadBar->fill < 1) {
    co_await NextFrame();
    // Dividing by kReady fills the bar as soon as progress reaches that value, which ends the
    // loop.
    loadBar->fill = Clamp01(load->Progress() / SceneLoad::kReady);
  }

  co_await Seconds(kBreath);
  co_await fader.FadeIn(FadeManager::kUsualSpeed);
  load->allowActivation = true;
}
