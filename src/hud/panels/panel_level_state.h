#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/scene/component.h"

class Image;
class Particles;
class Text;
struct Level;

// The top of the HUD: the level's number, its tasks, which are struck out when done, and the time bar.
class PanelLevelState : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override { UpdateLevelText(); }

  // Puts each marker where the bar will end at its star time.
  void InitStars(const Level& level);
  void UpdateTimeBar(float curentTime, float levelTime);
  void TaskUpdated();
  void UpdateLevelText();
  void SetLocale();
  void StartDoneTaskEffect(Text* task) { StartRoutine(DoneTaskEffect(task)); }
  bool isDoneTaskEffect() const { return striking_; }

 private:
  Routine FitToTasks();
  Routine DoneTaskEffect(Text* line);
  Routine StrikeOut(Text* line);
  Routine Shrink();
  void FitLinesAlike(size_t count);
  float FittingHeight() const;
  void SetHeight(float height);

  SceneObject* taskPanel = nullptr;
  std::vector<Text*> tasksText;
  SceneObject* timeStar1 = nullptr;
  SceneObject* timeStar2 = nullptr;
  SceneObject* timeStar3 = nullptr;
  Image* timeBar = nullptr;
  Image* crossoutLine = nullptr;
  Particles* crossoutParticles = nullptr;
  // Where the sweep begins and ends, along x.
  Vec2 crossoutParticleBounds{0};
  Text* levelText = nullptr;
  // The keys of the tasks whose effect has been started.
  std::set<std::string> strikeouts;
  // The size that the lines are given, before any is shrunk to fit.
  float lineSize_ = 0;
  bool striking_ = false;
  bool isShrink = false;
};
