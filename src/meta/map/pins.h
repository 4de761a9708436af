#pragma once

#include <vector>

#include "meta/comics/cutscenes_menu.h"
#include "platform/input/pointer.h"

class Button;
class Image;
class Text;

// A button that stands on the map: it brightens under the pointer and lights up while pressed.
class MapPin : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { ShowLight(false); }
  void OnPointerEnter(const PointerEvent&) override { ShowHover(true); }
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override { ShowLight(true); }
  void OnPointerUp(const PointerEvent&) override { ShowLight(false); }

 protected:
  virtual void ShowHover(bool hovered) = 0;
  void ShowLight(bool lit);

  Image* pinLight = nullptr;
};

// The pin of one level, with the stars of its last play.
class UILevel : public MapPin {
 public:
  enum class UnlockTypes { Disabled, Enabled, Passed };

  void Describe(Fields& fields) override;
  void Init();
  void Click() { OnClick(this); }
  void SetUnlockType(UnlockTypes type, int countStars);
  const std::vector<Image*>& Stars() const { return stars; }

  UnlockTypes UnlockType = UnlockTypes::Disabled;
  int CountStars = 0;
  int NumberLevel = 0;
  Event<UILevel*> OnClick;

 private:
  void ShowHover(bool hovered) override;

  // The plain one, and the one for three stars.
  std::vector<SceneObject*> bases;
  std::vector<Image*> stars;
  Image* pin = nullptr;
  SceneObject* wing = nullptr;
  SceneObject* flag = nullptr;
  Text* number = nullptr;
};

// Replays a comics that the player has seen, and comes back to the map.
class UIComics : public MapPin {
 public:
  void Describe(Fields& fields) override;
  void Init(int lastPassedLevel);
  void Click();

 private:
  void ShowHover(bool hovered) override;

  CutsceneItemData _data;
  Image* button = nullptr;
  Sprite buttonOff, buttonOn;
};

// The way from the level map to the bonus campaign, which opens when the main one is done.
class CampaignManager : public Component {
 public:
  static bool BonusCampaignIsAvailable();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnCampaignButtonClicked();

 private:
  // Says why the button is closed.
  Text* _descriptionText = nullptr;
  Button* campaignButton = nullptr;
};
