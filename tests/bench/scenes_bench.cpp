/*
 * Loads eight scenes in turn, over and over, and reports the heap before and after, so that memory
 * kept by scene changes shows as a difference between two counters.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "platform/scene/scenes.h"
#include "playtest/player.h"
#include "shell/transition_manager.h"

namespace {

// A multiple of the eight scenes in a round: 200 changes are 25 rounds and end in the menu again.
// Another count could weigh the heap in a different scene.
constexpr size_t kChanges = 200;

// Large blocks that malloc maps separately are missing from uordblks, so hblkhd is added.
double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

// Goes round the scenes by way of the loader, drawing each. The heap is weighed in the menu, once the caches
// are full and again at the end.
void SceneChanges(benchmark::State& state) {
  using Scene = TransitionManager;
  constexpr std::array kRound = {Scene::ID_SCENE_COMICS1,   Scene::ID_SCENE_MAP,
                                 Scene::ID_SCENE_GAME,      Scene::ID_SCENE_TROPHIES,
                                 Scene::ID_SCENE_CONCEPTS,  Scene::ID_SCENE_SOUNDTRACKS,
                                 Scene::ID_SCENE_MAP_EXTRA, Scene::ID_SCENE_MENU};
  Log::SetThreshold(Log::Severity::Warning);
  EngineOptions options{.dataFolders = {HEARTHROAD_DATA_DIR}, .language = "en"};
  options.screen = EngineOptions::Screen::Offscreen;
  Player player(options);
  player.GoToScene(Scene::ID_SCENE_MENU);
  const auto change = [&](size_t times) {
    for (size_t i = 0; i < times; ++i) {
      const int scene = kRound[i % kRound.size()];
      TransitionManager::I().LoadScene(scene);
      // LoadScene does not change the scene at once, so frames have to pass until the index
      // matches.
      if (!player.PassUntil([scene] { return Scenes::I().CurrentIndex() == scene; }))
        throw PlaytestFailure("a scene did not load");
      player.Pass(2);
      player.Running().Draw();
    }
  };
  // Two whole rounds, so the first weighing is in the menu too.
  change(2 * kRound.size());
  state.counters["heap_mb_before"] = HeapMegabytes();
  for (auto _ : state) change(kChanges);
  state.counters["heap_mb_after"] = HeapMegabytes();
}
BENCHMARK(SceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
