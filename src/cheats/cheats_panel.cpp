/*
 * Fills the cheats panel and keeps it in step with the scene. SetVisible makes the rows on the
 * first opening, and they are filtered at each opening and after each scene load. The Open and
 * Close events then let the navigation panel give way and return.
 */
#include "cheats/cheats_panel.h"

#include "platform/scene/scenes.h"

void CheatView::Initialize(std::shared_ptr<const ICheat> info) {
  Info = std::move(info);
  _titleText->text = Info->Title();
  Object().SetName(Info->Title());
  _cheatExecuteButton->onClick.Subscribe(this, [this] { Info->Execute(); });
}

void CheatsPanel::OnEnable() {
  _closePanelButton->onClick.Subscribe(this, [this] { SetVisible(false); });
  // The subscriptions made here are dropped in OnDisable, so enabling the panel again does not
  // double them.
  Scenes::I().OnLoaded.Subscribe(this, &CheatsPanel::UpdateViewsVisible);
}

void CheatsPanel::OnDisable() {
  _closePanelButton->onClick.Unsubscribe(this);
  Scenes::I().OnLoaded.Unsubscribe(this);
}

void CheatsPanel::SetVisible(bool isVisible) {
  _panel->SetActive(isVisible);
  if (!isVisible) return Close();
  // The rows are kept after closing, and making them again would list each cheat twice.
  if (_views.empty()) SpawnViews();
  UpdateViewsVisible();
  Open();
}

void CheatsPanel::SpawnViews() {
  for (const auto& cheat : ProjectCheats::GetCheats()) {
    _views.emplace_back(&_viewTemplate.Make<CheatView>(_viewsParent))->Initialize(cheat);
  }
}

void CheatsPanel::UpdateViewsVisible() {
  for (CheatView* view : _views) view->Object().SetActive(view->Info->IsExecutable());
}

void OpenCheatsPanelButton::OnCreate() {
  _button->onClick.Subscribe(this, [this] { _cheatsPanel->SetVisible(true); });
}

void CheatsCanvasNavigationPanel::OnCreate() {
  _cheatsPanel->Open.Subscribe(this, [this] { _panel->SetActive(false); });
  _cheatsPanel->Close.Subscribe(this, [this] { _panel->SetActive(true); });
}
