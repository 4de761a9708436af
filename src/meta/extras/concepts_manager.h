#pragma once

#include "meta/entrance.h"

class RawImage;

// The gallery of concept art: six pictures of the game data folder, one at a time.
class ConceptsManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void OnBtn_Next() { Turn(1); }
  void OnBtn_Prev() { Turn(-1); }
  void OnBtn_Back();
  void ButtonsShow();
  void ButtonsHide();

 private:
  static constexpr int minPictureIndex = 0;
  static constexpr int maxPictureIndex = 5;

  void Turn(int pages);
  Routine IE_ShowPicture();

  Entrance::Tweeners tweeners;
  RawImage* picture = nullptr;
  SceneObject* btnNext = nullptr;
  SceneObject* btnPrev = nullptr;
  int pictureIndex = 0;
  RoutineHandle showing_;
};
