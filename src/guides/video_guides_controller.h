#pragma once

#include <optional>

#include "guides/guide_files.h"
#include "platform/video/video_player.h"

// Finds and loads a folder's video. While it is shown, the video has the mix to itself.
class VideoLoader : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(_controller, _loadingPanel, _allowedFormats); }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Audio::I().channelsMuted = false; }

  // Whether there is a video to play. Throws when the game data folder has no such folder.
  RoutineOf<bool> LoadAsync(std::string path);
  void Play() { _controller->Play(); }
  void Pause() { _controller->Pause(); }
  bool IsPlaying() const { return _controller->IsPlaying(); }

  Event<> OnStartedPlaying;

 private:
  VideoPlayer* _controller = nullptr;
  SceneObject* _loadingPanel = nullptr;
  std::vector<std::string> _allowedFormats = {".mp4", ".avi", ".mov", ".mkv"};
};

// The video guide: reads its configuration, follows the level, and tells how the level's video is doing.
class VideoGuidesController : public Component {
 public:
  using Config = VideoGuideConfig;
  using Guide = VideoGuide;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override { _videoLoader->Pause(); }

  void LoadLevel(int levelNumber);
  void TryLoadLocalVideo();
  void Play();
  void Pause();
  void OpenYoutubeVideo();

  bool IsExistsVideo() const { return isExistsVideo_; }
  // A look for the level's video has found none.
  bool LacksVideo() const { return lacksVideo_; }
  bool UsesLocalVideo() const { return runtimeConfig && runtimeConfig->UseLocalVideo; }
  bool IsNeedShowYoutube() const { return !runtimeConfig || runtimeConfig->UseYoutubeUrls; }
  // Of the walkthrough pages; empty when there are none.
  const std::string& BaseAddress() const;

  // The video is to be seen; it is not; the configuration holds nothing.
  Event<> OnSuccess, OnFail, OnError;

 private:
  std::string LevelFolder() const;
  Routine Initialize();
  Routine LoadGuide();
  Routine LoadVideo();
  void Report(bool playing);

  VideoLoader* _videoLoader = nullptr;
  std::string _folderToGuides;
  std::string _levelFolderLabel = "Level";
  // Hidden while the video plays.
  std::vector<SceneObject*> _disabledObjects;
  bool isExistsVideo_ = false;
  bool lacksVideo_ = false;
  std::optional<Config> runtimeConfig;
  std::optional<Guide> _selectedGuide;
  int _levelNumber = 0;
  RoutineHandle loading_;
};

// Has the video guide load the level once that is set up.
class PrepareGuide : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(_videoGuidesController); }
  void OnUpdate() override;

 private:
  VideoGuidesController* _videoGuidesController = nullptr;
};
