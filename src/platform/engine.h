#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/service.h"

struct EngineOptions {
  enum class Screen {
    Window,     // What a player gets.
    Offscreen,  // Draws when asked, and needs no display.
    None,       // Never draws.
  };
  enum class Sound {
    Device,    // What a player gets; silent when there is no device.
    Recorded,  // Mixed frame by frame into memory, for a test to hear.
    None,      // Only keeps time.
  };

  std::string title;
  // Searched in order.
  std::vector<std::filesystem::path> dataFolders;
  std::filesystem::path saveFolder;
  Screen screen = Screen::None;
  Sound sound = Sound::None;
  int width = 1366;
  int height = 768;
  bool fullscreen = false;
  uint64_t seed = 1;
  // A two-letter code that stands in for the device's language, when it is set.
  std::string language;
};

// One run of the engine: it owns everything run-long and steps the frames. Dropping it ends the run in
// order, with all removal hooks.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  static Engine& I();

  const EngineOptions& Options() const { return options_; }

  // Everything in a frame but drawing, `elapsed` seconds after the last. Throws when a scene is broken.
  void Step(float elapsed);
  void Draw();
  // Steps and draws by the clock on the wall until something asks to quit.
  void Run();

  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }
  bool IsInBackground() const { return inBackground_; }
  void SetInBackground(bool inBackground);

  // With true on going to the background, with false on coming back.
  Event<bool> OnBackground;
  // The run is about to end; every object is still whole.
  Event<> OnQuitting;

 private:
  ServiceStore services_;
  EngineOptions options_;
  bool quitting_ = false;
  bool inBackground_ = false;
};
