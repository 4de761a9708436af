/*
 * Drives a running game from a test: input and time go in through Player, and objects are found by
 * name. Whatever lets time pass ends in Frames, which steps the game: Post gives each input event
 * a frame of its own, and PassUntil steps until a condition holds. Restart builds the game from
 * `options` as they are at that moment, so a change made to them beforehand shapes the next game.
 * The log, the labels already reported and the scratch folder outlive each game. Errors gather in
 * the log until ExpectCleanLog throws for them.
 */
#include "playtest/player.h"

#include <thread>

#include "app/command_line.h"
#include "data/text/localization_manager.h"
#include "platform/gfx/display.h"
#include "platform/gfx/stage.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "shell/transition_manager.h"

namespace fs = std::filesystem;
using Kind = InputEvent::Kind;

namespace {

// Walks depth first and skips an inactive object with all that is below it. Each part of a path
// may match at any depth: for "Panel/Ok", what is below a Panel is searched for "Ok", even several
// levels down. The last call goes on with the whole path, so a Panel inside another Panel is tried
// too, and an Ok within both is listed twice.
void CollectActive(const std::vector<SceneObject*>& objects, std::string_view path,
                   std::vector<SceneObject*>& all) {
  const size_t slash = path.find('/');
  for (SceneObject* object : objects) {
    if (!object->IsActive()) continue;
    if (object->Name() == path) all.push_back(object);
    if (slash != std::string_view::npos && object->Name() == path.substr(0, slash)) {
      CollectActive(object->Children(), path.substr(slash + 1), all);
    }
    CollectActive(object->Children(), path, all);
  }
}

// Counts only the time this thread spends on the processor, so sleeping adds nothing to it.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the name it chose over the X's, so it needs a string that it may change.
  std::string pattern = fs::temp_directory_path() / "hearthroad-XXXXXX";
  if (!mkdtemp(pattern.data())) throw PlaytestFailure("cannot make a temporary folder");
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all does not throw when a file cannot be removed, which matters in a
  // destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

// An empty save folder stays empty, which makes the Player take a fresh one. Otherwise "saves"
// with the name "objects" becomes "saves/objects".
EngineOptions WithOwnSaves(EngineOptions options, std::string_view name) {
  if (!options.saveFolder.empty()) options.saveFolder /= name;
  return options;
}

const fs::path& Player::Scratch() {
  if (!scratch_) scratch_.emplace();
  return scratch_->path;
}

Player::Player(EngineOptions given) : options(std::move(given)) {
  if (options.saveFolder.empty()) options.saveFolder = Scratch() / "saves";
  Restart();
}

void Player::Restart() {
  game_.reset();
  game_.emplace(options);
  LocalizationManager& texts = LocalizationManager::I();
  texts.OnTextMissing.Subscribe(&texts, [&texts](std::string_view key) {
    Log::Error("Localization_{}/localization.csv has no text for \"{}\"", texts.CurrentLocale(), key);
  });
}

void Player::HoldKillMoment() {
  const fs::path moment = Scratch() / "at-the-kill";
  // The folder may not exist yet, and copying a missing one throws. The earlier copy is removed
  // next, so that none of its files mix with the new ones.
  fs::create_directories(options.saveFolder);
  fs::remove_all(moment);
  fs::copy(options.saveFolder, moment, fs::copy_options::recursive);
  killMomentHeld_ = true;
}

void Player::KillAndRestart() {
  const fs::path moment = Scratch() / "at-the-kill";
  // The copy has to be taken before the game is destroyed: what the game writes to these files on
  // its way out is then overwritten from it. A held moment serves a single kill.
  if (!killMomentHeld_) HoldKillMoment();
  killMomentHeld_ = false;
  game_.reset();
  fs::copy(moment, options.saveFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  Restart();
}

void Player::Frames(int count) {
  constexpr int kFramesBetweenReadings = 30;
  for (int i = 0; i < count; ++i) {
    if (realTime) std::this_thread::sleep_for(std::chrono::duration<float>(kStep));
    const double start = ProcessorSeconds();
    game_->Step(kStep);
    lastFrameSeconds = ProcessorSeconds() - start;
    if (afterFrame) afterFrame();
    // Frames are counted only while labels are read; 30 of them make half a second.
    if (readsLabels && ++frames_ % kFramesBetweenReadings == 0) ReadLabels();
  }
}

void Player::ReadLabels() {
  for (const Text* label : World::I().FindAll<Text>()) {
    // Only a label that overflows is remembered, and each such text is logged once in the life of
    // the Player, however many labels or games show it.
    if (label->Overflows() && misfits_.insert(label->text).second) {
      Log::Error("{} ({}): \"{}\" does not fit", label->LogName(), options.language, label->text);
    }
  }
}

// Rounds to the nearest frame: 0.5 seconds are 30 frames, and 0.008 seconds are none.
void Player::Pass(float seconds) { Frames(static_cast<int>(std::lround(seconds / kStep))); }

bool Player::PassUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested once before any frame and once after each, so zero seconds ask only
  // about the present.
  for (int left = static_cast<int>(seconds / kStep); !condition(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

void Player::GoToScene(int index) {
  Time::SetScale(1);
  // The loader needs somewhere to go.
  TransitionManager::I().TargetScene = TransitionManager::ID_SCENE_MAP;
  Scenes::I().Load(index);
  Frames();
}

void Player::Post(const InputEvent& event) {
  Service<Input>().Post(event);
  Frames();
}

void Player::TapAt(Vec2 screen) {
  if (onTap) onTap(screen);
  for (const Kind kind : {Kind::PointerMove, Kind::PointerDown, Kind::PointerUp}) Post({kind, screen});
}

Vec2 Player::Reach(const std::string& path) {
  constexpr int kFramesAtRest = 6;
  constexpr float kSlowest = 1.5f;  // Units a frame: a gentle bob still counts as rest.
  std::optional<Vec2> point;
  int framesAtRest = 0;
  const auto atRest = [&] {
    // The point is cleared at each test, so after a timeout it tells whether the last test found
    // the object in reach.
    const std::optional<Vec2> last = std::exchange(point, std::nullopt);
    for (const SceneObject* object : FindAll(path)) {
      if (!point) point = PointerDispatcher::TapPointOf(*object);
    }
    // One fast move or one frame out of reach starts the count again. The first test has nothing
    // to compare with, so at least six frames pass.
    framesAtRest = point && last && glm::distance(*point, *last) < kSlowest ? framesAtRest + 1 : 0;
    return framesAtRest >= kFramesAtRest;
  };
  // An object that is in reach but never comes to rest is still accepted once the patience runs
  // out.
  if (!PassUntil(atRest) && !point) {
    throw PlaytestFailure(fmt::format("\"{}\" is {} in the scene {}", path,
                                      FindAll(path).empty() ? "not shown" : "covered or out of reach",
                                      Scenes::I().CurrentName()));
  }
  return *point;
}

void Player::Drag(Vec2 from, Vec2 to) {
  constexpr int kFrames = 15;
  Post({Kind::PointerMove, from});
  Post({Kind::PointerDown, from});
  // The last step, 15 of 15, lands on `to` itself, so the release happens without a further move.
  for (int i = 1; i <= kFrames; ++i)
    Post({Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / kFrames)});
  Post({Kind::PointerUp, to});
}

void Player::Press(Key key) {
  for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) Post({.kind = kind, .key = key});
}

void Player::Type(const std::string& text) { Post({.kind = Kind::Text, .text = text}); }

void Player::Resize(const std::string& size) {
  // The size goes into the options too, so that it survives a Restart.
  SetWindowSize(options, size);
  Service<Display>().Resize({options.width, options.height});
  Frames(2);
}

void Player::SavePicture(const fs::path& file) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  Stage::I().SavePicture(file);
}

void Player::ExpectCleanLog() {
  if (!toleratedError.empty()) log.TakeError(toleratedError);
  // To the game a missing sound is only worth a warning.
  if (log.Saw("Sound not found.")) throw PlaytestFailure("the game asked for a sound that it does not have");
  if (log.errors.empty()) return;
  // The errors are taken out of the log, so a later call does not throw for them again.
  const std::vector<std::string> errors = std::exchange(log.errors, {});
  throw PlaytestFailure(fmt::format("{} errors in the log, first: {}", errors.size(), errors.front()));
}

std::vector<SceneObject*> Player::FindAll(const std::string& path) {
  std::vector<SceneObject*> all;
  CollectActive(World::I().Roots(), path, all);
  return all;
}
