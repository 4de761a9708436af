/*
 * Runs short lessons that look up level objects by a part of their name, point arrows at them and
 * open a hint. Each Launch calls the base Launch first, since Listen subscribes nothing while
 * `isOn` is false. The plate lessons wait for their end in a routine, the OrderTutorial ones stop
 * when their subject is ordered, and the others stop once their last hint has had its reading
 * time.
 */
#include "tutorial/scripted/object_tutorials.h"

#include "level/game_manager.h"
#include "objects/gates/button_object.h"
#include "objects/gates/gate_object.h"

using enum ArrowSide;

void ButtonsTutorial::Launch() {
  BaseTutorial::Launch();
  buttons = AllByDistance("button01");
  for (BaseInObject* button : buttons)
    Listen(button->OnBecameAvailable, &ButtonsTutorial::OnButton1BecameAvailable);
}

void ButtonsTutorial::OnButton1BecameAvailable(BaseInObject* button) {
  // A plate that reports twice counts once: after A, A, B the list holds two plates, and the hint
  // comes with B.
  if (std::ranges::count(availableButtons, button)) return;
  availableButtons.push_back(button);
  if (availableButtons.size() > 1) ShowButtons1Hint();
}

void ButtonsTutorial::ShowButtons1Hint() {
  // A plate that a hero has been sent to already needs no arrow, and with none left the hint is passed over.
  bool pointed = false;
  for (const BaseInObject* button : AllByDistance("button01"))
    if (!AlreadyOrdered(button) && PointAt(button, RightTop)) pointed = true;
  // The heroes must stand on the plates together, which is more than the orders.
  if (!pointed) return;
  ShowHint(hintKey_, HintPlace::At({0.5f, 0.5f}));
  KeepHint();
}

void Tutorial_03::Launch() {
  ButtonsTutorial::Launch();
  StartRoutine(WaitGateOpened());
}

// Once the gate stands open, arrows over used plates would only mislead.
Routine Tutorial_03::WaitGateOpened() {
  // The routine keeps its own copy of the list for as long as it waits. One open gate is enough,
  // and a plate without a gate is passed over.
  const Objects plates = buttons;
  co_await Until([plates] {
    return std::ranges::any_of(plates, [](const BaseInObject* plate) {
      const ButtonGateObject* gate = plate->Object().Require<ButtonObject>().Gate;
      return gate && gate->Opened();
    });
  });
  StopTutorial();
}

void Tutorial_09::Launch() {
  ButtonsTutorial::Launch();
  // WaitStopTutorial reads the plates 0 and 1, so a level with fewer than two must fail here,
  // before the routine starts.
  Required(buttons.size() > 1 ? buttons[1] : nullptr, "button01");
  StartRoutine(WaitStopTutorial());
}

Routine Tutorial_09::WaitStopTutorial() {
  const auto held = [this](size_t index) {
    return buttons[index]->Object().Require<ButtonObject>().Activated;
  };
  // Both must be held at the same moment; a plate that was left again does not count.
  co_await Until([held] { return held(0) && held(1); });
  StopTutorial();
}

void OrderTutorial::StopOnOrder() {
  // Drops the earlier subscriptions, so a second call does not leave two handlers on the orders.
  EndStep();
  Listen(Orders(), &OrderTutorial::OnObjectAddedInOrder);
}

void OrderTutorial::OnObjectAddedInOrder(BaseInObject* obj) {
  if (obj == subject) StopTutorial();
}

void Tutorial_05::Launch() {
  BaseTutorial::Launch();
  subject = Required(Nearest("credence"), "credence");
  PointAt(subject, LeftBot);
  ShowHint("hint_5_1", HintPlace::At({0.5f, 0.3f}));
  StopOnOrder();
}

void Tutorial_07::Launch() {
  BaseTutorial::Launch();
  subject = Required(Nearest("credence_table_gold"), "altar");
  // Whoever lights the shrine before the hint has come needs it no more.
  StopOnOrder();
  // This must follow StopOnOrder, whose EndStep would drop the subscription.
  Listen(subject->OnBecameAvailable, &Tutorial_07::Altar_OnBecameAvailable);
}

void Tutorial_07::Altar_OnBecameAvailable() {
  MoveArrow(subject->node->Position, LeftBot);
  ShowLastHint("hint_7_1", HintPlace::Top(-650));
  StopOnOrder();
}

void Tutorial_13::Launch() {
  BaseTutorial::Launch();
  subject = Required(Nearest("altar01"), "arena = null");
  Listen(subject->OnBecameAvailable, &Tutorial_13::ArenaOnOnBecameAvailable);
}

void Tutorial_13::ArenaOnOnBecameAvailable() {
  constexpr float kLongestShow = 10;
  PointAt(subject, Top);
  ShowHint("hint_13_1", HintPlace::OverBars());
  StopOnOrder();
  // Ends with the order or after this time, whichever comes first. ShowLastHint would stop at
  // kReadingTime, 5 instead of 10.
  CallAfter(kLongestShow, [this] { StopTutorial(); });
}

void Tutorial_08::Launch() {
  BaseTutorial::Launch();
  PointAt(Required(GameManager::I().GetObjectOnNamePart("market_place"), "market_place02"), LeftBot);
  ShowLastHint("hint_8_1", HintPlace::At({0.5f, 0.4f}, -50));
}

void Tutorial_31::Launch() {
  BaseTutorial::Launch();
  const Objects torches = AllByDistance("torch");
  // The third torch by distance from the camp; with only two in the level, Required throws.
  PointAt(Required(torches.size() > 2 ? torches[2] : nullptr, "torch"), RightBot);
  ShowLastHint("hint_31_1", HintPlace::Top(-750));
}
