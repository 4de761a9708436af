// How a level object decides whether it could be ordered now, and how it shows that.
#include "foundation/resource_manager.h"
#include "level/base_character.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/overseer_controller.h"
#include "objects/base_in_object.h"
#include "objects/buildings/camp_object.h"
#include "platform/gfx/sprite_renderer.h"

namespace {

constexpr float kFirstCheckDelay = 1;
constexpr float kPingAlpha = 0.5f;
constexpr float kPingPeriod = 2;
constexpr int kNoResourcePulses = 3;
constexpr float kNoResourceSpeed = 10;
constexpr Color kGlowColor{0.8f, 0.72f, 0.5f, 0};
constexpr Color kBlockerTint{1, 0.3f, 0.3f, 1};

}  // namespace

Routine BaseInObject::CheckAvailable() {
  GameManager& game = GameManager::I();
  co_await Until([&game] { return game.IsInit(); });
  co_await Seconds(kFirstCheckDelay);
  Available = !game.AnyTorchExist || game.TorchExistInPosition(Position());
  game.OnResourcesChanged.Subscribe(this, &BaseInObject::OnResourcesChanged);
  game.OnObjectDestroyedEvent.Subscribe(this, &BaseInObject::OnObjectDestroyed);
  OnResourcesChanged();
  OnObjectDestroyed();
  firstAvailableChecked_ = true;
}

void BaseInObject::OnBecomeAvailableFromTorch() {
  if (!firstAvailableChecked_) return;
  // The stock was not followed in the dark.
  OnResourcesChanged();
  OnObjectDestroyed();
}

bool BaseInObject::IsInOrder() const { return OverseerController::I().ObjectInOrder(this); }
bool BaseInObject::IsOpenToOrders() const { return Available && Clickable && CanBeUsed() && !IsInOrder(); }

Node* BaseInObject::StartNode() const {
  const GameResourceManager& crew = GameResourceManager::I();
  for (const auto& [type, hero] :
       {std::pair(Resource::Types::Duduze, crew.Jason), {Resource::Types::Vozer, crew.Vozer}})
    if (hero && GameResourceManager::GetCountResource(type, RequiredResources) > 0)
      return hero->HomeObject()->node;
  return GameManager::I().campObject()->node;
}

void BaseInObject::OnResourcesChanged() {
  if (!IsOpenToOrders()) return;
  lastResourceExist_ = EnoughResourcesWithCharacters();
  CheckShouldPing();
}

// Roads only ever open, so an object that was reachable once is not searched for again.
void BaseInObject::OnObjectDestroyed() {
  if (!lastPathExist_) {
    Node* start = StartNode();
    if (!firstAvailableChecked_)
      lastPathExist_ = OverseerController::GetPathWithoutBlock(start, node).empty();
    lastPathExist_ = lastPathExist_ || OverseerController::PathExist(start, node);
  }
  CheckShouldPing();
}

void BaseInObject::CheckShouldPing() {
  if (!IsOpenToOrders()) return StopPing();
  // It may have missed changes of the stock, or of its own cost, while it was closed.
  if (firstAvailableChecked_) lastResourceExist_ = EnoughResourcesWithCharacters();
  if (!lastPathExist_ || !lastResourceExist_) return StopPing();
  OnBecameAvailable(this);
  StartPing();
}

// An object with a picture of its own glows by that; a figure glows limb by limb.
void BaseInObject::InitOverlay() {
  auto* own = Object().Get<SpriteRenderer>();
  for (SpriteRenderer* picture : own ? std::vector{own} : Object().GetAllBelow<SpriteRenderer>()) {
    if (picture->Object().Name() == "Shadow") continue;
    SceneObject& copy = SceneObject::Create("Overlay - " + Object().Name(), &picture->Object());
    copy.SetSiblingIndex(0);
    auto& glow = copy.Add<SpriteRenderer>();
    glow.material = ResourceManager::I().GetOverlayObjectMaterial();
    glow.order = picture->order;
    glow.color = kGlowColor;
    overlays_.push_back({picture, &glow});
  }
}

void BaseInObject::SetOverlayAlpha(float alpha) {
  if (!IsAlive()) return;
  for (const auto& [picture, glow] : overlays_) {
    glow->sprite = picture->sprite;
    glow->flipX = picture->flipX;
    glow->color.a = CanPing ? alpha : 0;
  }
}

void BaseInObject::SetTint(Color tint) {
  for (const Overlay& overlay : overlays_) overlay.picture->color = tint.WithAlpha(overlay.picture->color.a);
}

void BaseInObject::StartPing() {
  if (CanPing && !IsPinging() && IsAlive() && IsOpenToOrders()) ping_ = StartRoutine(Ping());
}

void BaseInObject::StopPing() {
  ping_.Stop();
  ping_ = {};
  SetOverlayAlpha(0);
}

Routine BaseInObject::Ping() {
  co_await noResourcePing_;
  // The first of a crew to finish frees the order, so it may start to glow a moment before it is used up.
  for (float phase = 0; CanBeUsed(); phase = std::fmod(phase + Time::Delta() / kPingPeriod, 1.0f)) {
    SetOverlayAlpha(kPingAlpha * (1 - std::abs(2 * phase - 1)));
    co_await NextFrame();
  }
  SetOverlayAlpha(0);
}

// Goes from 0 to 1 and back, a fixed step each frame.
Routine BaseInObject::Pulse(int count, float speed, std::function<void(float)> show) {
  for (float way = 0; way < static_cast<float>(2 * count); way += Time::kFixedStep * speed) {
    show(1 - std::abs(std::fmod(way, 2.0f) - 1));
    co_await NextFrame();
  }
  show(0);
}

void BaseInObject::PingNoResource() {
  StopPing();
  noResourcePing_.Stop();
  noResourcePing_ = StartRoutine(NoResourcePing(kNoResourcePulses, kNoResourceSpeed));
}

Routine BaseInObject::NoResourcePing(int pulsationCount, float pulsationSpeed) {
  co_await Pulse(pulsationCount, pulsationSpeed, [this](float value) { SetOverlayAlpha(value); });
  if (ResumesPing() && lastPathExist_ && lastResourceExist_) StartPing();
}

void BaseInObject::StartNoPathPulsate(int pulsationCount, float pulsationSpeed) {
  StopNoPathPulsate();
  noPathPulsate_ = StartRoutine(Pulse(pulsationCount, pulsationSpeed,
                                      [this](float value) { SetTint(Lerp(Color{}, kBlockerTint, value)); }));
}

void BaseInObject::StopNoPathPulsate() {
  if (!noPathPulsate_.IsRunning()) return;
  noPathPulsate_.Stop();
  SetTint({});
}
