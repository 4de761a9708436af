#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"

// A step of a playtest that did not work out.
class PlaytestFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::filesystem::path path;
};

// One of several games at once: each needs a save folder of its own, since a folder holds one game at a
// time. A folder that was given gets one inside it, named `name`; without one, each game makes its own.
EngineOptions WithOwnSaves(EngineOptions options, std::string_view name);

// Runs the game at a fixed step and acts on it as a person would: by pointer and keys only.
class Player {
 public:
  static constexpr float kStep = 1.0f / 60;
  // How long it waits for something to appear, in the game's seconds.
  static constexpr float kPatience = 20;

  // Without a save folder in the options it takes a fresh one.
  explicit Player(EngineOptions options);

  // Ends the run in order and begins another on the same saves, with no scene yet.
  void Restart();
  // The same, but the saves are as a kill at this moment, or at the one held, would have left them.
  void KillAndRestart();
  // Keeps the saves as they are now, even in the middle of a frame, for the next kill to leave them so.
  void HoldKillMoment();
  Game& Running() { return *game_; }

  void Frames(int count = 1);
  void Pass(float seconds);
  [[nodiscard]] bool PassUntil(const std::function<bool()>& condition, float seconds = kPatience);
  void GoToScene(int index);

  void TapAt(Vec2 screen);
  // Waits until an object of that name or path ("Panel/Ok") is in reach and at rest, and gives where.
  Vec2 Reach(const std::string& path);
  void Tap(const std::string& path) { TapAt(Reach(path)); }
  void Drag(Vec2 from, Vec2 to);
  void Press(Key key);
  void Type(const std::string& text);
  void Post(const InputEvent& event);
  void Resize(const std::string& size);
  void SavePicture(const std::filesystem::path& file);

  // Throws when the log holds an error.
  void ExpectCleanLog();

  // The active objects of that name or path.
  static std::vector<SceneObject*> FindAll(const std::string& path);

  EngineOptions options;
  Log::Recorder log;
  // Twice a second it looks at every label, and logs an error for one that does not fit.
  bool readsLabels = true;
  // Errors that contain this, unless it is empty, are expected and leave the log clean.
  std::string toleratedError;
  // Frames take their time, so that videos and servers can keep up.
  bool realTime = false;
  std::function<void()> afterFrame;
  // Told of every tap, where it lands.
  std::function<void(Vec2)> onTap;
  // The processor time that the latest frame took.
  double lastFrameSeconds = 0;

 private:
  void ReadLabels();
  // Made on first use, so that a player killed on purpose leaves no folder behind.
  const std::filesystem::path& Scratch();

  bool killMomentHeld_ = false;
  int frames_ = 0;
  std::set<std::string> misfits_;
  std::optional<TemporaryFolder> scratch_;
  std::optional<Game> game_;
};
