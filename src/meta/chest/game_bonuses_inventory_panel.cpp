/*
 * Shows the held boosters as a list that slides open, and starts one after the player confirms.
 * The inventory service is the source: opening builds a row for each of its slots, and its change
 * events then add, update or remove rows while the panel is active. Using a booster goes from a
 * row's button through the yes/no dialog to the service, whose event brings the row up to date.
 * IsAnimated is true while the panel is at rest; slides clear it, and both the button and Refit
 * depend on it.
 */
#include "meta/chest/game_bonuses_inventory_panel.h"

#include "data/text/localization_manager.h"
#include "data/user_data.h"
#include "hud/boosters/game_bonus_element.h"
#include "hud/boosters/game_bonuses_ui_manager.h"
#include "meta/map/map_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "progress/game_bonuses_manager.h"
#include "shell/audio_wrapper.h"
#include "shell/dialogs/dialogs.h"

namespace {

GameBonusesInventoryService& Inventory() { return *MapManager::I().gameBonusesInventoryService; }

}  // namespace

void GameBonusInventorySlotView::Describe(Fields& fields) {
  FIELDS(_amountText, _nameText, _icon, _useButton);
}

void GameBonusInventorySlotView::Initialize(GameBonusInventorySlot info, Used used) {
  _used = std::move(used);
  SetInfo(info);
  // Subscribed here and not in SetInfo, which runs again at each change of amount and would add
  // another handler every time.
  _useButton->onClick.Subscribe(this, &GameBonusInventorySlotView::OnUseButtonClicked);
}

void GameBonusInventorySlotView::SetInfo(GameBonusInventorySlot info) {
  info_ = info;
  _amountText->text = fmt::format("{}x", info.Amount);
  _nameText->text = GetLocalizedName(info.Type);
  _icon->sprite = GetSmallIconSprite(info.Type);
}

void GameBonusesInventoryPanel::Describe(Fields& fields) {
  FIELDS(_changeHeightEase, _viewTemplate, _viewsContent, _panel, _emptyNotice, _openHeight,
         _openVerticalPosOffset);
  FIELDS(_openBackVerticalPosOffset, _openDuration, _fadeViewsDuration, _changeHeightDuration);
  ACTION(OpenPanel);
  ACTION(ClosePanel);
  ACTION(MovePanel);
  ACTION(ResetPositionPanel);
}

void GameBonusesInventoryPanel::OnStart() {
  Inventory().BonusAmountChanged.Subscribe(this, &GameBonusesInventoryPanel::OnBonusAmountChanged);
  _initPanelPosition = _panel->Position();
}

void GameBonusesInventoryPanel::OnOpen() {
  _panel->SetActive(true);
  IsAnimated = false;
  DestroyViews();
  // DestroyViews leaves the notice alone when there were no rows, so it is switched on here, and
  // the first CreateView hides it.
  _emptyNotice->SetActive(true);
  for (const GameBonusInventorySlot& slot : Inventory().Slots()) CreateView(slot);
  // The rows must exist by now, since OpenPanel measures them for its target height.
  OpenPanel().OnComplete([this] { Settle(); });
}

void GameBonusesInventoryPanel::Refit() {
  // A change during an opening slide is not lost, because Settle calls this again at the end.
  if (!IsOpen() || !IsAnimated) return;
  const float height = OpenHeight();
  // Refit ends in Settle and Settle calls Refit, so reaching the wanted height is what stops the
  // two.
  if (_panel->Size().y == height) return;
  IsAnimated = false;
  Tweens::Resize(*_panel, {_panel->Size().x, height}, _changeHeightDuration)
      .SetEase(_changeHeightEase)
      .OnComplete([this] { Settle(); });
}

void GameBonusesInventoryPanel::Settle() {
  IsAnimated = true;
  Refit();
}

float GameBonusesInventoryPanel::OpenHeight() const {
  if (_slotsViews.empty()) return _openHeight;
  constexpr float kBelowRows = 40;
  // Laid out now, so that the size read below takes in rows just added or removed.
  LayoutGroup::RebuildBelow(*_viewsContent);
  const SceneObject& list = *_viewsContent->Parent();
  // The list hangs below the panel's top, so its y is negated. At y = -100 with 180 of rows the
  // panel gets 100 + 180 + 40 = 320; with 400 of rows the sum of 540 is cut to _openHeight, say
  // 450.
  return std::min(_openHeight, -list.Position().y + _viewsContent->Size().y + kBelowRows);
}

void GameBonusesInventoryPanel::OnClose() {
  IsAnimated = false;
  // The panel counts as open until the slide ends, so its rows still follow changes of amount
  // while it closes.
  ClosePanel().OnComplete([this] {
    _panel->SetActive(false);
    IsAnimated = true;
    DestroyViews();
  });
}

Tween GameBonusesInventoryPanel::Slide(float height, float y, float alpha) {
  // The three tweens run side by side and only the resize is returned. A move or fade set longer
  // than _changeHeightDuration would still be running when OnComplete is called.
  Tweens::MoveY(*_panel, y, _openDuration);
  Tweens::Fade(*_viewsContent, alpha, _fadeViewsDuration);
  return Tweens::Resize(*_panel, {_panel->Size().x, height}, _changeHeightDuration)
      .SetEase(_changeHeightEase);
}

void GameBonusesInventoryPanel::CreateView(GameBonusInventorySlot slot) {
  auto& view = _viewTemplate.Make<GameBonusInventorySlotView>(_viewsContent);
  view.Initialize(slot, [this](const GameBonusInventorySlotView& used) { OnBonusUsed(used); });
  _slotsViews[slot.Type] = &view;
  _emptyNotice->SetActive(false);
}

void GameBonusesInventoryPanel::DestroyView(GameBonus::GameBonusTypes bonusType) {
  // The entry leaves the map along with its row, so no pointer to a destroyed row stays behind. A
  // kind without a row is passed over.
  if (const auto entry = _slotsViews.extract(bonusType)) entry.mapped()->Object().Destroy();
  _emptyNotice->SetActive(_slotsViews.empty());
}

void GameBonusesInventoryPanel::DestroyViews() {
  while (!_slotsViews.empty()) DestroyView(_slotsViews.begin()->first);
}

void GameBonusesInventoryPanel::OnBonusAmountChanged(GameBonusInventorySlot slot) {
  // A closed panel needs no update, as OnOpen builds the rows anew.
  if (!IsOpen()) return;
  if (slot.Amount == 0) {
    DestroyView(slot.Type);
  } else if (_slotsViews.contains(slot.Type)) {
    _slotsViews[slot.Type]->SetInfo(slot);
  } else {
    CreateView(slot);
  }
  Refit();
}

void GameBonusesInventoryPanel::OnBonusUsed(const GameBonusInventorySlotView& view) {
  // A copy, since the row may be gone by the time the dialog is answered.
  _lastUsedSlot = view.Info();
  PanelYesNo::Ask(this, LocalizationManager::GetLocalizedString("gui_game_bonuses_inventory_bonus_use"),
                  [this](bool result) { OnUseBonusConfirmationWindowClosed(result); });
}

void GameBonusesInventoryPanel::OnUseBonusConfirmationWindowClosed(bool result) {
  // The amount is asked for again because it may have changed while the dialog was open.
  if (!result || Inventory().AmountOf(_lastUsedSlot.Type) == 0) return;
  {
    // Out of the bag and running, or still in the bag: never neither.
    const UserData::OneSave save;
    Inventory().SubstractAmount(1, _lastUsedSlot.Type);
    GameBonusesManager::I().StartBonus(_lastUsedSlot.Type);
  }
  GameBonusesUIManager::I().UpdateBonuses();
  AudioWrapper::I().PlaySfx("bonus_used");
}

void OpenGameBonusesPanelButton::Describe(Fields& fields) { FIELDS(_button, _bonusesInventoryPanel); }

void OpenGameBonusesPanelButton::OnStart() {
  _button->onClick.Subscribe(this, &OpenGameBonusesPanelButton::OnButtonClicked);
}

void OpenGameBonusesPanelButton::OnButtonClicked() {
  if (_bonusesInventoryPanel->IsAnimated)
    _bonusesInventoryPanel->SetVisible(!_bonusesInventoryPanel->IsOpen());
}
