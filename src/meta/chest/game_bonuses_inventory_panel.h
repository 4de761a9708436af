#pragma once

#include "data/game_bonus.h"
#include "platform/anim/tween.h"
#include "platform/scene/template.h"

class Button;
class Image;
class Text;

// A row of the inventory: one kind of booster, how many are held, and the button that starts one.
class GameBonusInventorySlotView : public Component {
 public:
  using Used = std::function<void(GameBonusInventorySlotView&)>;

  void Describe(Fields& fields) override;
  void Initialize(GameBonusInventorySlot info, Used used);
  void SetInfo(GameBonusInventorySlot info);
  const GameBonusInventorySlot& Info() const { return info_; }

 private:
  void OnUseButtonClicked() { _used(*this); }

  Text* _amountText = nullptr;
  Text* _nameText = nullptr;
  Image* _icon = nullptr;
  Button* _useButton = nullptr;
  Used _used;
  GameBonusInventorySlot info_;
};

// The booster inventory that slides open on a map.
class GameBonusesInventoryPanel : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  bool IsOpen() const { return _panel->IsActiveSelf(); }
  void SetVisible(bool isVisible) { isVisible ? OnOpen() : OnClose(); }

  // True while no slide runs.
  bool IsAnimated = true;

 private:
  void OnOpen();
  void OnClose();
  // Both give the change of height, whose end is that of the slide.
  Tween OpenPanel() { return Slide(OpenHeight(), _openVerticalPosOffset, 1); }
  // As tall as the rows that the list holds, and no taller than `_openHeight`, which also makes room for the
  // notice of an empty bag.
  float OpenHeight() const;
  // To the height of what the open panel now holds, once no slide runs.
  void Refit();
  // The end of a slide that opens, which the rows may have outgrown meanwhile.
  void Settle();
  Tween ClosePanel() { return Slide(0, _openBackVerticalPosOffset, 0); }
  Tween Slide(float height, float y, float alpha);
  void MovePanel() { Tweens::MoveY(*_panel, _openHeight, _openDuration); }
  void ResetPositionPanel() { _panel->SetPosition(_initPanelPosition); }

  void CreateView(GameBonusInventorySlot slot);
  void DestroyView(GameBonus::GameBonusTypes bonusType);
  void DestroyViews();
  void OnBonusAmountChanged(GameBonusInventorySlot slot);
  void OnBonusUsed(const GameBonusInventorySlotView& view);
  void OnUseBonusConfirmationWindowClosed(bool result);

  Ease _changeHeightEase = Ease::OutQuad;
  Template _viewTemplate;
  SceneObject* _viewsContent = nullptr;
  SceneObject* _panel = nullptr;
  // Shown in place of the rows while there are none.
  SceneObject* _emptyNotice = nullptr;
  float _openHeight = 0;
  float _openVerticalPosOffset = 0;
  float _openBackVerticalPosOffset = 0;
  float _openDuration = 0.3f;
  float _fadeViewsDuration = 0.3f;
  float _changeHeightDuration = 0.3f;
  Vec2 _initPanelPosition{0};
  GameBonusInventorySlot _lastUsedSlot;
  std::map<GameBonus::GameBonusTypes, GameBonusInventorySlotView*> _slotsViews;
};

// Opens and closes the inventory; a tap during a slide does nothing.
class OpenGameBonusesPanelButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  void OnButtonClicked();

  Button* _button = nullptr;
  GameBonusesInventoryPanel* _bonusesInventoryPanel = nullptr;
};
