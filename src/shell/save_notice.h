#pragma once

#include "foundation/singleton.h"
#include "platform/io/save_watch.h"

class CanvasGroup;
class Text;

// Tells the player, over whatever scene is shown, the moment their progress stops being saved: where it
// should go and why it cannot. It says so once, until saves work again, and lets play go on beneath it.
class SaveNotice : public GlobalSingletonBehaviour<SaveNotice> {
 public:
  void Describe(Fields& fields) override;
  void Dismiss();
  bool IsShown() const;

 protected:
  void DoAwake() override;

 private:
  void Show(const SaveWatch::Failure& failure);
  void SetLocale();
  Routine Showing();
  Routine Fading(float to);

  SceneObject* banner = nullptr;
  CanvasGroup* look = nullptr;
  Text* message = nullptr;
  // In real seconds, so that a paused level does not hold it.
  float shownSeconds = 15;
  float fadeSeconds = 0.3f;

  RoutineHandle showing_;
};
