#include "platform/engine.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/anim/tween.h"
#include "platform/audio/audio.h"
#include "platform/components.h"
#include "platform/gfx/display.h"
#include "platform/gfx/stage.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/io/files.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace {

constexpr std::chrono::microseconds kShortestFrame(1'000'000 / 60);
constexpr int kMappedAllocation = 1 << 20;

volatile std::sig_atomic_t signalled = 0;

struct RunningEngine {
  Engine* engine = nullptr;
};

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  // Decoded pictures are large and short-lived. Left to itself the allocator soon keeps them in its
  // heap, where their room stays taken after they are freed; mapped apart, it goes back at once.
  mallopt(M_MMAP_THRESHOLD, kMappedAllocation);
  for (const std::filesystem::path& folder : options_.dataFolders) {
    if (!std::filesystem::is_directory(folder)) {
      throw std::runtime_error("the game data folder " + folder.string() + " is missing");
    }
  }
  Service<RunningEngine>().engine = this;
  Service<Files::Folders>() = {options_.dataFolders, options_.saveFolder};
  // Before anything could write, and dropped after everything that could.
  if (!options_.saveFolder.empty()) ServiceStore::Make<Files::FolderGuard>(options_.saveFolder);
  ServiceStore::Make<RandomStream>(options_.seed);
  ServiceStore::Make<Audio>(options_.sound);
  RegisterPlatformComponents(Service<ComponentRegistry>());
  Service<Display>().Resize({options_.width, options_.height});
  if (options_.screen == EngineOptions::Screen::Window)
    Service<Display>().OpenWindow(options_.title, options_.fullscreen);
  Stage::I();
}

Engine::~Engine() {
  OnQuitting();
  World::I().EndRun();
}

Engine& Engine::I() { return *Service<RunningEngine>().engine; }

void Engine::Step(float elapsed) {
  using Moment = RoutineScheduler::Moment;
  World& world = World::I();
  RoutineScheduler& routines = Service<RoutineScheduler>();

  const int fixedSteps = Service<Time>().Advance(elapsed);
  Scenes::I().Advance();
  Input& input = Service<Input>();
  input.BeginFrame();
  world.RunStarts();
  PointerDispatcher::I().Dispatch(input.Events());
  for (int step = 0; step < fixedSteps; ++step) {
    world.RunPhase(Phase::FixedUpdate);
    routines.ResumeDue(Moment::FixedStep);
  }
  world.RunPhase(Phase::Update);
  routines.ResumeDue(Moment::Frame);
  Tweens::Advance();
  world.RunPhase(Phase::Animate);
  world.RunPhase(Phase::LateUpdate);
  world.RunPhase(Phase::Layout);
  routines.ResumeDue(Moment::EndOfFrame);
  world.RunDelayedRemovals();
  Audio::I().Advance(elapsed, inBackground_);
}

void Engine::Draw() {
  if (options_.screen != EngineOptions::Screen::None) Stage::I().Draw();
}

void Engine::Run() {
  // A closed terminal or a logout too: whatever the player has earned is saved as the run ends. One that the
  // starter chose to ignore, as nohup does, stays ignored.
  for (const int request : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    if (std::signal(request, [](int) { signalled = 1; }) == SIG_IGN) std::signal(request, SIG_IGN);
  }
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  while (!quitting_ && !signalled) {
    const Clock::time_point now = Clock::now();
    Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    if (!inBackground_) Draw();
    due = std::max(due + kShortestFrame, now);
    std::this_thread::sleep_until(due);
  }
}

void Engine::SetInBackground(bool inBackground) {
  if (std::exchange(inBackground_, inBackground) != inBackground) OnBackground(inBackground);
}
