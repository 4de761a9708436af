/*
 * Opens gates, either by a key that flies in or by two buttons held together. Both ways end in
 * Open, which frees the node, and Opened reads that same flag.
 */
#include "objects/gates/gate_object.h"

#include "foundation/utils.h"
#include "objects/gates/button_object.h"
#include "platform/anim/particles.h"

namespace {
constexpr float kKeySpeed = 500;
}  // namespace

void BaseGate::Describe(Fields& fields) {
  BaseInObject::Describe(fields);
  FIELDS(openedSprite);
  OPTIONAL_FIELDS(effectOpen);
}

void BaseGate::Open() {
  if (effectOpen) effectOpen->Play();
  node->IsFree = true;
  SetSprite(openedSprite);
  PlaySound("gate_opened");
  OnDestroyed(node);
}

Routine GateObject::IEDoOpen(Vec2 pos, Template keyPrefab) {
  SceneObject& key = keyPrefab.Instantiate(nullptr, pos);
  co_await Utils::FlyAlongArc(&key, {.from = pos, .to = Position(), .speed = kKeySpeed});
  // Detached first, so that the trail is not destroyed along with the key.
  if (auto* trail = key.GetBelow<Particles>()) trail->Detach();
  key.Destroy();
  Open();
}

Routine ButtonGateObject::WaitOtherButton(float duration, ButtonObject* button) {
  ++nowActivateButtons_;
  for (float held = 0; nowActivateButtons_ < NEED_BUTTONS && held < duration; held += Time::Delta()) {
    // The bar runs down: after 1 second of a 4 second hold it shows 0.75.
    button->UpdateWorkBar(true, 1 - held / duration);
    co_await NextFrame();
  }
  button->UpdateWorkBar(false, 0);
  // The first routine to see both buttons held opens the gate. The other then finds it open and
  // only takes itself off the count, as does one whose time ran out.
  if (nowActivateButtons_ < NEED_BUTTONS || Opened()) {
    --nowActivateButtons_;
    co_return;
  }
  Open();
  ReportTask(button->KeyAction);
}
