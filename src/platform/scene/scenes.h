#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/data.h"
#include "platform/scene/event.h"
#include "platform/service.h"

// A scene on its way in. It is read a little each frame, and replaces the current one between two frames.
class SceneLoad {
 public:
  // What Progress() gives while the scene is ready but held back.
  static constexpr float kReady = 0.9f;

  float Progress() const { return progress_; }
  bool IsDone() const { return progress_ >= 1; }

  bool allowActivation = true;

 private:
  friend class Scenes;

  int index_ = 0;
  bool atOnce_ = false;
  float progress_ = 0;
  std::optional<Data> file_;
  std::vector<Data> expanded_;
};

// The scenes of the game, by build index: "Scenes/10_menu.json" is scene 10. One is current at a time.
class Scenes {
 public:
  static Scenes& I() { return Service<Scenes>(); }
  Scenes();

  // -1 before the first scene.
  int CurrentIndex() const { return currentIndex_; }
  const std::string& CurrentName() const { return currentName_; }
  bool Exists(int index) const { return files_.contains(index); }
  std::vector<int> Indexes() const;

  // The scene is there at the start of the next frame. A later request replaces an earlier one.
  void Load(int index);
  std::shared_ptr<SceneLoad> LoadInBackground(int index);
  bool IsLoading() const { return pending_ != nullptr; }

  // For the engine, between frames. Throws a DataError when the scene cannot be built.
  void Advance();

  // The old scene's objects are still whole.
  Event<> OnLeaving;
  // The old scene's objects are gone and the new one's are not made yet.
  Event<> OnUnloaded;
  // With the new index, after the creation hooks and before the start hooks.
  Event<int> OnLoaded;

 private:
  void Activate(SceneLoad& load);

  std::map<int, std::string> files_;
  std::shared_ptr<SceneLoad> pending_;
  int currentIndex_ = -1;
  std::string currentName_;
};
