#pragma once

#include <string>
#include <vector>

#include "platform/gfx/sprite.h"
#include "platform/scene/template.h"

class Button;
class Image;
class LocalizationItem;

// One comics, as the cutscenes list and the map's pins know it.
struct CutsceneItemData {
  void Describe(Fields& fields) { FIELDS(Preview, DescriptionKey, MinEnterLevel, Number); }

  Sprite Preview;
  std::string DescriptionKey;
  int MinEnterLevel = 0;
  int Number = 0;
};

// What the cutscenes list holds, and how it looks.
struct CutscenesMenuData {
  void Describe(Fields& fields) { FIELDS(ItemView, LockCutsceneSprite, LockCutsceneFadeValue, Cutscenes); }

  Template ItemView;
  // The lock over a comics not yet reached.
  Sprite LockCutsceneSprite;
  // The alpha of a locked entry's preview.
  float LockCutsceneFadeValue = 1;
  std::vector<CutsceneItemData> Cutscenes;
};

// The main menu's list of the comics, from which those already reached can be read again.
class CutscenesMenuWindow : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnOpenWindow();
  void CloseWindow();

 private:
  CutscenesMenuData _data;
  SceneObject* _contentParent = nullptr;
  // By name, because the button belongs to the scene and not to the list's template.
  std::string _openButton;
  Button* _closeButton = nullptr;
};

// An entry of that list.
class CutsceneItemView : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Render(const CutscenesMenuData& generalData, const CutsceneItemData& data);

 private:
  void OnClickPlayButton();

  Image* _previewImage = nullptr;
  Button* _playButton = nullptr;
  SceneObject* _lockButton = nullptr;
  LocalizationItem* _labelText = nullptr;
  int number_ = 0;
};
