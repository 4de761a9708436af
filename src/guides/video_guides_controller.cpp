/*
 * Finds a level's video, prepares it in the player and tells through events whether it is to be
 * seen. PrepareGuide passes the level to LoadLevel, which reads only the guide's small file; the
 * video waits for TryLoadLocalVideo. LoadVideo, Play and Pause end in Report, which switches the
 * other objects and raises OnSuccess or OnFail, and the controller's own subscriptions to those
 * two drive the loader. The configuration arrives some time after creation, so its getters also
 * answer for having none.
 */
#include "guides/video_guides_controller.h"

#include "guides/json_service.h"
#include "level/game_manager.h"
#include "platform/host/host.h"
#include "services/addresses.h"

void VideoLoader::OnCreate() {
  _controller->OnStartedPlaying.Subscribe(this, [this] { OnStartedPlaying(); });
}

void VideoLoader::OnEnable() {
  Audio::I().channelsMuted = true;
  Play();
}

RoutineOf<bool> VideoLoader::LoadAsync(std::string path) {
  if (!Files::DataPath(path)) throw DataError("there is no video guide folder " + path);
  std::string file;
  for (const std::string& format : _allowedFormats) {
    // The order of the formats decides, not that of the files: with the default list, an .mp4 is
    // taken before an .avi in the same folder.
    if (file.empty()) file = FirstFileWith(format, path);
  }
  if (file.empty()) co_return false;
  if (!_controller->PrepareFile(file)) {
    Log::Error("Not loaded video guide");
    co_return false;
  }
  _loadingPanel->SetActive(true);
  const bool loaded = co_await _controller->Preparation();
  _loadingPanel->SetActive(false);
  co_return loaded;
}

void VideoGuidesController::Describe(Fields& fields) {
  FIELDS(_videoLoader, _folderToGuides, _levelFolderLabel, _disabledObjects);
  ACTION(TryLoadLocalVideo);
}

void VideoGuidesController::OnCreate() {
  // A video whose window was closed while it loaded waits for the next opening.
  OnSuccess.Subscribe(this, [this] {
    if (_videoLoader->Object().IsActive()) _videoLoader->Play();
  });
  OnFail.Subscribe(_videoLoader, &VideoLoader::Pause);
  _videoLoader->OnStartedPlaying.Subscribe(this, [this] { Report(isExistsVideo_); });
  StartRoutine(Initialize());
}

Routine VideoGuidesController::Initialize() {
  runtimeConfig =
      co_await JsonService::LoadAsync<Config>(_folderToGuides + "/Config.json", [this] { OnError(); });
}

std::string VideoGuidesController::LevelFolder() const {
  return fmt::format("{}/{}{:02}", _folderToGuides, _levelFolderLabel, _levelNumber);
}

void VideoGuidesController::LoadLevel(int levelNumber) {
  // The exchange stores the new number and gives back the old one, so a repeated level is not read
  // again. The number starts at 0, so a first call with level 0 does nothing either.
  if (std::exchange(_levelNumber, levelNumber) == levelNumber) return;
  isExistsVideo_ = lacksVideo_ = false;
  StartRoutine(LoadGuide());
}

Routine VideoGuidesController::LoadGuide() {
  _selectedGuide = co_await JsonService::LoadAsync<Guide>(LevelFolder() + "/Guides.json");
  // Raised whether or not the file could be read, so listeners such as SwitchGuideMode learn that
  // the reading is over. It does not go through Report, so the disabled objects stay as they are.
  OnFail();
}

void VideoGuidesController::TryLoadLocalVideo() {
  // A video already found is not loaded again, and a call during loading starts no second routine.
  // A search that found none may be repeated.
  if (!isExistsVideo_ && !loading_.IsRunning()) loading_ = StartRoutine(LoadVideo());
}

Routine VideoGuidesController::LoadVideo() {
  isExistsVideo_ = co_await _videoLoader->LoadAsync(LevelFolder());
  // Both flags are false until a search ends, which keeps "not looked yet" apart from "none
  // found".
  lacksVideo_ = !isExistsVideo_;
  Report(isExistsVideo_);
}

void VideoGuidesController::Play() { Report(true); }

void VideoGuidesController::Pause() { Report(false); }

void VideoGuidesController::Report(bool playing) {
  for (SceneObject* object : _disabledObjects) object->SetActive(!playing);
  playing ? OnSuccess() : OnFail();
}

const std::string& VideoGuidesController::BaseAddress() const {
  const bool configured = runtimeConfig && !runtimeConfig->DefaultVideoUrl.empty();
  return configured ? runtimeConfig->DefaultVideoUrl : AddressOf(Address::VideoGuidePages);
}

void VideoGuidesController::OpenYoutubeVideo() {
  Host::I().OpenLink(WalkthroughPage(BaseAddress(), _levelNumber));
}

void PrepareGuide::OnUpdate() {
  if (!GameManager::I().IsInit()) return;
  _videoGuidesController->LoadLevel(GameManager::I().LevelNumber());
  // The check above is repeated on each update until the game manager is ready; switching itself
  // off then makes this a single call to LoadLevel.
  SetEnabled(false);
}
