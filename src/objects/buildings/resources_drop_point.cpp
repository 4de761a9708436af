/*
 * Puts a produced item on the spot and shows it flying in from the building. Drop spawns the item
 * at its landing place and stores it in ResourceObject, so IsEmpty is judged by that item from
 * then on; MoveToPoint then moves it back to the producer and flies it along an arc. The item's
 * node is kept and handed to the next spawn.
 */
#include "objects/buildings/resources_drop_point.h"

#include "foundation/utils.h"
#include "level/game_manager.h"

namespace {
constexpr float kFlightSpeed = 250;
constexpr float kFirstScale = 0.3f;
// Gives the item a node of its own, and puts it in front of the spot.
constexpr Vec2 kItemOffset{0, -0.1f};
}  // namespace

void ResourcesDropPoint::OnCreate() {
  if (node) node->IsFree = true;
}

void ResourcesDropPoint::Drop(const ResourceList& resources, Vec2 producer) {
  PlaySound("item_appear");
  const Vec2 place = Position() + kItemOffset;
  // Only the first entry is dropped, so the list must hold at least one.
  const auto [type, count] = resources.at(0);
  BaseInObject* item = GameManager::I().SpawnObjectItem(type, count, place, node, resouceObjectNode_);
  ResourceObject = &item->Object().Require<NormalResourceObject>();
  resouceObjectNode_ = item->node;
  StartRoutine(MoveToPoint(ResourceObject, producer, place));
}

Routine ResourcesDropPoint::MoveToPoint(NormalResourceObject* item, Vec2 from, Vec2 to) {
  SceneObject* flier = &item->Object();
  flier->SetPosition(from);
  item->IsArrivingFromBuild = true;
  item->SetActiveTrace(true);
  // The item grows as it flies: scale 0.3 at the start, 0.65 halfway, 1 on landing.
  const auto grow = [flier](float share) { flier->SetScale(Lerp(kFirstScale, 1.0f, share)); };
  co_await Utils::FlyAlongArc(flier, {.from = from, .to = to, .speed = kFlightSpeed, .onProgress = grow});
  item->IsArrivingFromBuild = false;
  item->SetActiveTrace(false);
}
