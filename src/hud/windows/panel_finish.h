#pragma once

#include <vector>

#include "platform/scene/component.h"

class Particles;
class Text;

// The window that shows the result of a level and leads on.
class PanelFinish : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  void Init(int earnedStars, float time, float bestTime, int score, int bestScore);
  void OnButtonContinueClicked();
  void OnButtonRestartClicked();

 private:
  Routine ShowStars();

  SceneObject* timeBlock = nullptr;
  // Stands in for the times when the clock stands still.
  SceneObject* relaxBlock = nullptr;
  Text* timeText = nullptr;
  Text* bestTimeText = nullptr;
  Text* scoreText = nullptr;
  Text* bestScoreText = nullptr;
  // Hidden at first; their tweens play as they appear.
  std::vector<SceneObject*> stars;
  std::vector<Particles*> explosions;
  int countStars = 0;
};
