/*
 * Loads a level's picture guide when the level number changes, and opens it from the guide button.
 * The routine reads the page list, then the pictures, and only then hands the pages to the panel.
 * Until that is done the button shows the pages the panel already had, or does nothing if it had
 * none.
 */
#include "guides/guide_manager.h"

#include "foundation/windows/window_manager.h"
#include "guides/guide_window.h"
#include "level/game_manager.h"
#include "platform/io/files.h"

namespace {

// `page` has to outlive the routine. A picture that cannot be read costs only its image; the page
// stays in the guide.
Routine LoadPicture(GuideItem* page, std::string folder) {
  const std::string path = fmt::format("{}/{}.jpg", folder, page->PictureName);
  page->Image = Sprite::FromBytes((co_await Files::ReadDataLater(path)).value_or(""), path);
  if (page->Image) {
    Log::Info("Texture guide loaded successfully: {}", path);
  } else {
    Log::Error("Failed to load guide texture from {}: the game data folder has no such picture", path);
  }
}

}  // namespace

void GuideManager::Describe(Fields& fields) { FIELDS(guideButton, panelGuide); }

void GuideManager::OnStart() {
  guideButton->onClick.Subscribe(this, &GuideManager::OnButtonGuideClicked);
  GameManager::I().OnLevelNumberChanged.Subscribe(this, [this] { Init(GameManager::I().LevelNumber()); });
}

Routine GuideManager::LoadGuide(int levelNumber) {
  const std::string path = GuideFolder(levelNumber) + "/Level.txt";
  GuideRoot root;
  try {
    const std::optional<std::string> text = co_await Files::ReadDataLater(path);
    if (!text) throw DataError(path + " cannot be read");
    Log::Info("Load guide file complete");
    root = GuideRoot::Parse(*text, path);
  } catch (const DataError& error) {
    Log::Error("Failed to load guide file: {}", error.what());
    // The panel is not touched, so it keeps the pages of an earlier level.
    co_return;
  }
  // The pictures load one after another. The pointers stay valid because `root` lives in this
  // routine and its list is not changed before the move below.
  for (GuideItem& page : root.GuideItems) co_await LoadPicture(&page, GuideFolder(levelNumber));
  panelGuide->Init(*this, std::move(root), levelNumber);
}

void GuideManager::OnButtonGuideClicked() {
  if (!panelGuide->HasPages()) return;
  // Reset goes through SetIndex, so the guide opens at its first page and in the picture view.
  panelGuide->Reset();
  panelGuide->Open();
  ZMT_WindowManager::I().OpenModal(kGuideWindow);
}
