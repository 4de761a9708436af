/*
 * Fills the modal list of comics and lets the reader start one from it. Opening the window creates
 * the entries if there are none yet and then renders each from its data. An entry keeps only its
 * comics number, which a click on play hands to the transition manager.
 */
#include "meta/comics/cutscenes_menu.h"

#include "data/text/localization_item.h"
#include "data/user_data.h"
#include "foundation/windows/window_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/transition_manager.h"

namespace {
constexpr std::string_view kWindow = "PanelCutscenes";
}

void CutscenesMenuWindow::Describe(Fields& fields) {
  FIELDS(_data, _contentParent, _openButton, _closeButton);
}

void CutscenesMenuWindow::OnCreate() {
  if (SceneObject* opener = World::I().Find(_openButton))
    opener->Require<Button>().onClick.Subscribe(this, &CutscenesMenuWindow::OnOpenWindow);
  _closeButton->onClick.Subscribe(this, &CutscenesMenuWindow::CloseWindow);
}

void CutscenesMenuWindow::OnOpenWindow() {
  ZMT_WindowManager::I().OpenModal(kWindow);
  // Entries are created only while the parent is empty, so a second opening reuses them rather
  // than doubling the list.
  if (_contentParent->Children().empty()) {
    for (size_t i = 0; i < _data.Cutscenes.size(); ++i) _data.ItemView.Instantiate(_contentParent);
  }
  // Every time, because the menu lets another player take over without a change of scene.
  const std::vector<CutsceneItemView*> entries = _contentParent->GetAllBelow<CutsceneItemView>();
  // Entries and data are paired by position, and at() throws if there are more entries than
  // cutscenes.
  for (size_t i = 0; i < entries.size(); ++i) entries[i]->Render(_data, _data.Cutscenes.at(i));
}

void CutscenesMenuWindow::CloseWindow() { ZMT_WindowManager::I().Close(kWindow); }

void CutsceneItemView::Describe(Fields& fields) {
  FIELDS(_previewImage, _playButton, _lockButton, _labelText);
}

void CutsceneItemView::OnCreate() {
  _playButton->onClick.Subscribe(this, &CutsceneItemView::OnClickPlayButton);
}

void CutsceneItemView::Render(const CutscenesMenuData& generalData, const CutsceneItemData& data) {
  // The threshold itself counts as reached: with MinEnterLevel 5, a value of 4 keeps the lock and
  // 5 opens the entry.
  const bool locked = UserData::I().GetLastLevelPassed() < data.MinEnterLevel;
  number_ = data.Number;
  Object().SetName(fmt::format("Cutscene{}", number_));
  _labelText->SetStringId(data.DescriptionKey);
  _previewImage->sprite = data.Preview;
  _previewImage->color.a = locked ? generalData.LockCutsceneFadeValue : 1;
  _lockButton->Require<Image>().sprite = generalData.LockCutsceneSprite;
  _lockButton->SetActive(locked);
  _playButton->Object().SetActive(!locked);
}

void CutsceneItemView::OnClickPlayButton() {
  // Clears any continuation left from elsewhere, so that a comics read from this list ends in the
  // main menu.
  TransitionManager::I().ComicsCallback = nullptr;
  TransitionManager::I().LoadComics(number_);
}
