#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

class BaseInObject;

// The side of its target on which an arrow stands.
enum class ArrowSide { Top, Right, Bot, Left, RightTop, RightBot, LeftTop, LeftBot };

// Where the hint box stands: at `pos` from its anchors on the screen.
struct HintPlace {
  static HintPlace At(Vec2 anchor, float posY = 0) { return {anchor, anchor, {0, posY}}; }
  static HintPlace Top(float posY) { return At({0.5f, 1}, posY); }
  static HintPlace OverBars() { return At({0.5f, 0}, 330); }

  Vec2 anchorMin, anchorMax, pos;
};

// What all tutorials are made of: arrows, the hint box, locks on level objects, and steps that wait for
// events. Stopping takes all of them away for good. A scripted tutorial derives from it; a TutorialController
// drives a plain one.
class BaseTutorial : public Component {
 public:
  static constexpr float kArrowDistance = 20, kArrowTravel = 30;
  static constexpr float kReadingTime = 5;

  bool IsOn() const { return isOn; }
  virtual void Launch();
  void StopTutorial();
  // Runs a part of the tutorial. If that throws, the error is logged and the level goes on without a
  // tutorial.
  void Attempt(const std::function<void()>& part);
  // Throws when something that the level must hold is missing.
  template <class T>
  static T* Required(T* found, std::string_view name) {
    if (!found) throw DataError(fmt::format("the tutorial finds no \"{}\"", name));
    return found;
  }

  // An arrow bobs between `distance` and `distance + moveDistance` from its target. Null once stopped.
  SceneObject* MoveArrow(Vec2 position, ArrowSide side, float distance = kArrowDistance,
                         float moveDistance = kArrowTravel);
  SceneObject* MoveArrowUI(Vec2 position, Vec2 minAnchor, Vec2 maxAnchor, ArrowSide side,
                           float distance = kArrowDistance, float moveDistance = kArrowTravel);
  void HideArrow(SceneObject* arrow);
  void HideLastArrow();
  void HideArrows();
  static Vec2 GetArrowPosition(Vec2 position, ArrowSide side, float distance);
  static float GetArrowAngle(ArrowSide side);

  // A box that is open already moves, but keeps its text.
  void ShowHint(const std::string& key, const HintPlace& place);
  // `onClose` does not run when something else has closed the box by then.
  void ShowHint(const std::string& key, const HintPlace& place, float durationShow,
                std::function<void()> onClose);
  static void HideHint();
  // Whether the open hint has done its work once everything that its arrows point at is ordered.
  bool HintGoesWithOrders() const { return isOn && hintGoesWithOrders_; }

  // A locked object takes no orders. Unlocking leaves a dark one dark.
  void Lock(BaseInObject* object);
  void Unlock(BaseInObject* object);
  void UnlockAll();
  // Whether the player has ordered it already, or is done with it: a quick player may act before a hint
  // comes, and the hint is then passed over, since a second tap would take the order back.
  static bool AlreadyOrdered(const BaseInObject* object);

  // The notification calls the action of the same name.
  void StartObserveEvent(const std::string& nameEvent);
  void StopObserveEvent(const std::string& nameEvent);
  void StopAllObserveEvents();

 protected:
  using Objects = std::vector<BaseInObject*>;

  // By a part of the name, and by the distance from the camp.
  static BaseInObject* Nearest(std::string_view namePart, const Objects& exceptions = {});
  static Objects AllByDistance(std::string_view namePart);
  static Event<BaseInObject*>& Orders();
  static Event<BaseInObject*>& Arrivals();

  SceneObject* PointAt(const BaseInObject* object, ArrowSide side);
  void HideArrowsAndHint();
  // Stops the tutorial when the hint has had its reading time.
  void ShowLastHint(const std::string& key, const HintPlace& place);
  // The open hint asks for what comes after the orders, and stays until its step hides it.
  void KeepHint() { hintGoesWithOrders_ = false; }

  // Calls a method of this tutorial, with the event's arguments or none, until the step ends.
  template <class... Args, class Self, class... Params>
  void Listen(Event<Args...>& event, void (Self::*handler)(Params...)) {
    if (!isOn) return;
    event.Subscribe(&*step_, [this, handler]([[maybe_unused]] Args... args) {
      Attempt([&] {
        if constexpr (sizeof...(Params) == 0) {
          (static_cast<Self*>(this)->*handler)();
        } else {
          (static_cast<Self*>(this)->*handler)(args...);
        }
      });
    });
  }
  void EndStep() { step_.emplace(); }

 private:
  SceneObject* Place(SceneObject& arrow, Vec2 position, ArrowSide side, float distance, float moveDistance);
  static Routine DelayClose(std::function<void()> onClose, float durationShow);
  void OnSettingsSaved();

  std::vector<std::string> observedEvents;
  std::vector<SceneObject*> usedArrows;
  bool isOn = false;
  bool hintGoesWithOrders_ = true;
  Objects locked_;
  // Owns the subscriptions of the present step.
  std::optional<Owner> step_{std::in_place};
};
