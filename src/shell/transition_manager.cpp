/*
 * Sends scene changes through the loader scene: LoadScene starts the fade, and Leave then notes
 * the target for the loader to read. LoadLevel may put comics in between, with ComicsCallback as
 * the way back to the level.
 */
#include "shell/transition_manager.h"

#include "data/user_data.h"
#include "foundation/fade_manager.h"
#include "platform/scene/scenes.h"

namespace {

struct ComicsAtLevel {
  int level;
  int comics;
};

constexpr ComicsAtLevel kComicsBefore[] = {{11, 2}, {21, 3}, {31, 4}, {41, 6}};
constexpr ComicsAtLevel kComicsAfter[] = {{40, 5}, {60, 7}};

int ComicsOf(std::span<const ComicsAtLevel> table, int level) {
  const auto found = std::ranges::find(table, level, &ComicsAtLevel::level);
  return found == table.end() ? 0 : found->comics;
}

}  // namespace

void TransitionManager::LoadScene(int id) {
  Log::Info("Load {}", id);
  // Drops a LeaveAfterFade still waiting from an earlier call, so only the latest id is loaded.
  StopRoutines();
  if (!FadeManager::Inited()) return Leave(id);
  // The fade belongs to the fader, so that it ends with its scene whatever replaces that.
  fade_.Stop();
  fade_ = FadeManager::I().StartRoutine(FadeManager::I().FadeIn(FadeManager::kUsualSpeed));
  StartRoutine(LeaveAfterFade(id));
}

Routine TransitionManager::LeaveAfterFade(int id) {
  co_await fade_;
  Leave(id);
}

void TransitionManager::Leave(int id) {
  TargetScene = id;
  Scenes::I().Load(ID_SCENE_LOADER);
}

void TransitionManager::LoadLevel(int level, bool comics) {
  Log::Info("Load level {}", level);
  const int before = comics ? ComicsOf(kComicsBefore, level) : 0;
  if (before != 0 && !UserData::I().ComicsIsShown(before)) {
    // Passing false keeps the comics from coming round again. Level 21 with comics 3 unseen loads
    // scene 3, and the callback then loads level 21 itself.
    ComicsCallback = [level] { I().LoadLevel(level, false); };
    return LoadComics(before);
  }
  ComicsCallback = nullptr;
  TargetLevel = level;
  LoadScene(ID_SCENE_GAME);
}

void TransitionManager::LoadComics(int number) {
  Log::Info("{}", number);
  // The comics' numbers double as scene ids.
  if (number >= ID_SCENE_COMICS1 && number <= ID_SCENE_COMICS7) LoadScene(number);
}

int TransitionManager::GetIDCurrentScene() { return Scenes::I().CurrentIndex(); }

int TransitionManager::GetComicsNumber(int levelNumber) { return ComicsOf(kComicsAfter, levelNumber); }
