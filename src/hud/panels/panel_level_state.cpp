/*
 * Shows the level's number, tasks and time bar, and plays the effect of a finished task.
 * TaskUpdated rewrites the lines and starts one DoneTaskEffect for each task newly done. These
 * routines take turns through striking_ and isShrink, because they share one stroke and one panel
 * height. Each strikes its line, hides it and shrinks the panel to the lines still shown.
 */
#include "hud/panels/panel_level_state.h"

#include "data/level/level.h"
#include "data/text/localization_manager.h"
#include "hud/task_captions.h"
#include "level/level_task_controller.h"
#include "platform/anim/particles.h"
#include "platform/ui/text.h"
#include "shell/transition_manager.h"

namespace {

constexpr float kStrikeSeconds = 1.5f;
constexpr float kPauseBeforeShrink = 0.05f;
constexpr float kShrinkSeconds = 0.6f;
constexpr float kEmptyHeight = 60;
constexpr float kHeightPerLine = 40;

}  // namespace

void PanelLevelState::Describe(Fields& fields) {
  FIELDS(taskPanel, tasksText, timeStar1, timeStar2, timeStar3, timeBar, crossoutLine, crossoutParticles,
         crossoutParticleBounds, levelText);
}

void PanelLevelState::OnCreate() {
  LocalizationManager::I().OnLanguageLoaded.Subscribe(this, &PanelLevelState::SetLocale);
  StartRoutine(FitToTasks());
}

void PanelLevelState::InitStars(const Level& level) {
  const auto place = [&](SceneObject* marker, float time) {
    // The bar empties as time passes, so a star at 30 seconds of 120 stands at 0.75 of its width.
    marker->SetPosition({(1 - time / level.TotalTime) * timeBar->Object().RectSize().x, 0});
  };
  place(timeStar1, level.Time1);
  place(timeStar2, level.Time2);
  place(timeStar3, level.Time3);
}

void PanelLevelState::UpdateTimeBar(float curentTime, float levelTime) {
  timeBar->fill = Clamp01(1 - curentTime / levelTime);
}

void PanelLevelState::TaskUpdated() {
  const auto& controller = LevelTaskController::I();
  for (size_t i = 0; i < controller.Tasks().size(); ++i) {
    const Task& task = controller.Tasks()[i];
    const int target = controller.TargetOf(task.Key)->Value;
    // There must be at least as many lines as tasks, or at throws.
    Text* line = tasksText.at(i);
    line->text = TaskCaptions::Line(TaskCaptions::ShortKey(task), fmt::format("{}/{}", task.Value, target));
    // The insert yields true only for a key not yet in the set, so further updates of a done task
    // do not start its effect again. The value is tested first, which keeps the keys of unfinished
    // tasks out.
    if (task.Value >= target && strikeouts.insert(task.Key).second) StartDoneTaskEffect(line);
  }
  FitLinesAlike(controller.Tasks().size());
}

// One box reads in one size: each line takes the size at which the longest of the level's lines fits.
void PanelLevelState::FitLinesAlike(size_t count) {
  // Read once, while 0 marks it as unread. A later read could take a size already shrunk as the
  // new base.
  if (lineSize_ == 0) lineSize_ = tasksText.at(0)->size;
  float common = lineSize_;
  for (size_t i = 0; i < count; ++i) {
    // Each line goes back to the full size before it is measured, so the result does not build on
    // that of the last update.
    tasksText[i]->size = lineSize_;
    common = std::min(common, tasksText[i]->FittedSize());
  }
  for (size_t i = 0; i < count; ++i) tasksText[i]->size = common;
}

void PanelLevelState::UpdateLevelText() {
  levelText->text = LocalizationManager::Format("gui_lbl_level_number", TransitionManager::I().TargetLevel);
}

void PanelLevelState::SetLocale() {
  UpdateLevelText();
  TaskUpdated();
}

Routine PanelLevelState::FitToTasks() {
  // The panel may be created before the controller has its tasks, and the number of lines depends
  // on them.
  co_await Until([] { return LevelTaskController::I().TasksInited; });
  for (size_t i = 0; i < tasksText.size(); ++i) {
    tasksText[i]->Object().SetActive(i < LevelTaskController::I().Tasks().size());
  }
  SetHeight(FittingHeight());
}

Routine PanelLevelState::DoneTaskEffect(Text* line) {
  // Several tasks may be done at once. Each effect waits here until the one before it has finished
  // both its stroke and its shrinking.
  co_await Until([this] { return !striking_ && !isShrink; });
  striking_ = true;
  co_await StrikeOut(line);
  line->Object().SetActive(false);
  co_await Seconds(kPauseBeforeShrink);
  // From here isShrink holds back the next effect, so isDoneTaskEffect already answers false while
  // the panel shrinks.
  striking_ = false;
  co_await Shrink();
}

Routine PanelLevelState::StrikeOut(Text* line) {
  SceneObject& stroke = crossoutLine->Object();
  SceneObject& sparks = crossoutParticles->Object();
  stroke.SetActive(true);
  crossoutParticles->Play();
  for (float elapsed = 0; elapsed < kStrikeSeconds; elapsed += Time::Delta()) {
    const float share = elapsed / kStrikeSeconds;
    stroke.SetWorldPosition(line->Object().WorldPosition());
    crossoutLine->fill = share;
    sparks.SetWorldPosition(stroke.WorldPosition());
    // Setting the world position gave the sparks the height of the line; now only x is replaced.
    // Bounds of -100 and 100 give -50 at a share of 0.25.
    sparks.SetPosition(
        {Lerp(crossoutParticleBounds.x, crossoutParticleBounds.y, share), sparks.Position().y});
    line->color.a = 1 - share;
    co_await NextFrame();
  }
  stroke.SetActive(false);
  crossoutParticles->Stop();
}

Routine PanelLevelState::Shrink() {
  isShrink = true;
  const float from = taskPanel->Size().y;
  // The finished line is hidden by now, so going from three lines to two takes the panel from 180
  // to 140.
  const float to = FittingHeight();
  for (float elapsed = 0; elapsed < kShrinkSeconds; elapsed += Time::Delta()) {
    SetHeight(Lerp(from, to, elapsed / kShrinkSeconds));
    co_await NextFrame();
  }
  // The loop ends before it has set a share of 1, so the exact height is set here.
  SetHeight(to);
  isShrink = false;
}

float PanelLevelState::FittingHeight() const {
  const auto shown =
      std::ranges::count_if(tasksText, [](Text* line) { return line->Object().IsActiveSelf(); });
  return kEmptyHeight + kHeightPerLine * static_cast<float>(shown);
}

void PanelLevelState::SetHeight(float height) { taskPanel->SetSize({taskPanel->Size().x, height}); }
