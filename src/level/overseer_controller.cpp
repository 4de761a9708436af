/*
 * Turns a tap into an order and carries it out over many frames. OnClickObject acts on what Judge
 * decides: an accepted order is paid for at once and joins flags_, the queue. The WorkerQueue
 * coroutine, started in OnStart, passes queued objects to Serve, which sends characters and then
 * moves the object from flags_ to orderObjects_. While Serve is suspended in the middle of
 * sending, handlingObject_ keeps taps away from that object. If a needed character's home is cut
 * off, a dotted route and pulsing blockers are shown instead.
 */
#include "level/overseer_controller.h"

#include "level/base_character.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/no_path_controller.h"
#include "level/paths/astar_algorithm.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/production_build_object.h"
#include "objects/buildings/resources_drop_point.h"
#include "objects/resources/base_resource_object.h"
#include "objects/trade/market_place_object.h"
#include "platform/ui/image.h"
#include "shell/audio_wrapper.h"

using enum Resource::Types;

namespace {

constexpr float kGapBetweenCharacters = 0.2f;
constexpr float kGapBetweenOrders = 0.1f;

int Needs(const BaseInObject* obj, Resource::Types type) {
  return GameResourceManager::GetCountResource(type, obj->RequiredResources);
}

// The first test keeps out objects that need none of this hero, where 0 could equal 0. A need of 1
// with CountCharacters() at 1 passes; with CountCharacters() at 3 it fails.
bool NeedsOnly(const BaseInObject* obj, Resource::Types hero) {
  return Needs(obj, hero) > 0 && Needs(obj, hero) == obj->CountCharacters();
}

int Sent(const BaseInObject* obj, BaseCharacter::Types type) {
  return static_cast<int>(std::ranges::count(obj->SendedCharacters, type, &BaseCharacter::Type));
}

// A free node normally means that nothing is left to work on. A ResourcesDropPoint is exempt, so
// it can be ordered while its node is free.
bool IsCleared(const BaseInObject* obj) {
  return !Alive(obj) || (obj->node->IsFree && !dynamic_cast<const ResourcesDropPoint*>(obj));
}

bool WaitsForShrine(const BaseInObject* obj) {
  const auto* producer = dynamic_cast<const ProductionBuildObject*>(obj);
  const auto* market = dynamic_cast<const MarketPlaceObject*>(obj);
  return (producer && producer->IsBlock()) || (market && market->IsBlock());
}

}  // namespace

void OverseerController::Describe(Fields& fields) {
  FIELDS(offsetNopePaths_, nopePathPrefab_, noPathController_);
}

void OverseerController::OnStart() { StartRoutine(WorkerQueue()); }

bool OverseerController::PathExist(Node* a, Node* b) { return AstarAlgorithm::PathIsFree(a, b); }

// A path of one node is kept whole, so an empty result still means that there is no way.
NodePath OverseerController::GetPathForCharacter(Node* start, Node* goal) {
  NodePath path = AstarAlgorithm::CalculatePath(start, goal);
  if (path.size() > 1) path.pop_back();
  return path;
}

NodePath OverseerController::GetPathWithoutBlock(Node* a, Node* b, const NodePath& visited) {
  return AstarAlgorithm::CalculatePathWithoutBlock(a, b, visited);
}

bool OverseerController::ObjectInOrder(const BaseInObject* obj) const {
  return orderObjects_.contains(obj) || std::ranges::count(flags_, obj) > 0;
}

// The home of the first needed character who cannot get to the object; null when all of them can.
Node* OverseerController::CutOffHome(BaseInObject* obj) {
  const GameResourceManager& crew = GameResourceManager::I();
  // A hero who is absent gives a null home, which the loop skips, so he never makes an order count
  // as blocked.
  const auto homeOf = [](const BaseCharacter* hero) { return hero ? hero->HomeObject() : nullptr; };
  const std::pair<Resource::Types, BaseInObject*> homes[] = {
      {Duduze, homeOf(crew.Jason)}, {Vozer, homeOf(crew.Vozer)}, {Worker, GameManager::I().campObject()}};
  for (const auto& [type, home] : homes)
    if (home && Needs(obj, type) > 0 && !PathExist(home->node, obj->node)) return home->node;
  return nullptr;
}

// An object that needs several rounds of sending stays in flags_ between them, so it can still be
// taken back then, and Withdraw recalls those already sent.
bool OverseerController::TapTakesBack(const BaseInObject* obj) const {
  return obj != handlingObject_ && !orderObjects_.contains(obj) && std::ranges::count(flags_, obj) > 0;
}

// Changes nothing itself; the order of the tests decides which answer wins. The object being
// served comes first, since Serve still relies on its place in the queue.
OverseerController::Verdict OverseerController::Judge(BaseInObject* obj) const {
  if (obj == handlingObject_) return Verdict::Ignore;
  if (TapTakesBack(obj)) return Verdict::Cancel;
  const bool underWay = orderObjects_.contains(obj);
  // With MaxMultiplyWorkers at 3, an OrderCounts of 2 leaves room for one more order and 3 leaves
  // none. Other objects take one order at a time.
  const bool hasRoom = obj->MultiplyWorkers ? obj->OrderCounts < obj->MaxMultiplyWorkers : !underWay;
  // One that needs nobody, as a thing without its row of the action table, would stop the queue at its head.
  if (!hasRoom || IsCleared(obj) || !obj->Available || !obj->Clickable || !obj->CanBeUsed() ||
      !obj->FreePointExist() || obj->CountCharacters() == 0)
    return Verdict::Ignore;
  // Tested before the cost, so a blocked way is reported even when the resources are short as
  // well.
  if (CutOffHome(obj)) return Verdict::PathBlocked;
  if (WaitsForShrine(obj)) return Verdict::Ignore;
  return obj->EnoughResourcesWithCharacters() ? Verdict::Order : Verdict::TooDear;
}

void OverseerController::OnClickObject(BaseInObject* obj) {
  switch (Judge(obj)) {
    case Verdict::Order:
      Order(obj);
      break;
    case Verdict::Cancel:
      // Reverses Order: the count, the place in the queue and the payment.
      --obj->OrderCounts;
      Withdraw(obj);
      GameManager::I().AddResources(obj->RequiredResources, false);
      break;
    case Verdict::PathBlocked:
      OnPathBlocked(CutOffHome(obj), obj->node, obj);
      break;
    case Verdict::TooDear:
      AudioWrapper::I().PlaySfx("no_enough_resources");
      OnNotEnoughtResources(obj->RequiredResources, obj);
      break;
    case Verdict::Ignore:
      break;
  }
}

// Payment is taken here, when the order is queued, and not when characters set out.
void OverseerController::Order(BaseInObject* obj) {
  GameManager::I().TakeResources(obj->RequiredResources, obj);
  ++obj->OrderCounts;
  flags_.push_back(obj);
  // The object is already in flags_, so the size is its place counted from 1: the third order gets
  // 3.
  obj->SetFlagActivity(true, static_cast<int>(flags_.size()));
  if (dynamic_cast<BaseResourceObject*>(obj)) obj->StopPing();
  OnOrderQueued(obj);
}

// Takes an order out of the queue unfinished. Whoever has set out for it would wait there for ever.
void OverseerController::Withdraw(BaseInObject* obj) {
  Dequeue(obj);
  obj->SetFlagActivity(false, 0);
  obj->SetCheckmarkActivity(false);
  if (obj->SendedCharacters.empty()) return;
  for (BaseCharacter* character : obj->SendedCharacters) character->Recall();
  obj->ResetWork();
}

// The object must be in flags_, because erase needs an iterator to a real element. The flags
// behind it move up: after the first of 1, 2, 3 leaves, the others show 1 and 2.
void OverseerController::Dequeue(BaseInObject* obj) {
  flags_.erase(std::ranges::find(flags_, obj));
  UpdateQueueFlags();
}

void OverseerController::UpdateQueueFlags() {
  int number = 0;
  for (BaseInObject* obj : flags_) obj->UpdateFlag(++number);
}

void OverseerController::AddMeInOrder(BaseInObject* obj) {
  orderObjects_.insert(obj);
  obj->StopPing();
  OnObjectAddedInOrder(obj);
}

// A hero takes his own orders wherever they stand; every other order waits for its turn.
Routine OverseerController::WorkerQueue() {
  // Waiting a frame on each pass lets an order that cannot be served yet be tried again without
  // freezing the game.
  for (;;) {
    co_await NextFrame();
    // The inner loop goes by index and reads the size afresh, because flags_ can change while
    // Serve is suspended, which could invalidate iterators.
    for (const Resource::Types hero : {Duduze, Vozer})
      for (size_t i = 0; i < flags_.size(); ++i)
        if (NeedsOnly(flags_[i], hero)) co_await Serve(flags_[i]);
    // Only the head is tried, so orders behind it wait until it can be served, apart from those a
    // hero takes above.
    if (!flags_.empty()) co_await Serve(flags_.front());
  }
}

// WorkerQueue awaits each call to its end, so one handlingObject_ is enough. Returning early
// leaves the order queued for a later pass, except when it is withdrawn.
Routine OverseerController::Serve(BaseInObject* obj) {
  if (IsCleared(obj)) co_return Withdraw(obj);
  if (!obj->EnoughCharacters()) co_return;
  using Who = BaseCharacter::Types;
  // Asks only for what is still lacking: a need of 3 workers with 1 already in SendedCharacters
  // asks for 2.
  const std::vector<BaseCharacter*> characters = GameManager::I().campObject()->GetFreeCharacters(
      Needs(obj, Worker) - Sent(obj, Who::Worker), obj->RequiredResources, Sent(obj, Who::Duduze) > 0,
      Sent(obj, Who::Vozer) > 0);
  if (characters.empty()) co_return;

  // From here until it is reset, Judge ignores taps on the object, so the player cannot withdraw
  // the order during the pauses below.
  handlingObject_ = obj;
  std::vector<BaseCharacter*> sent;
  for (BaseCharacter* character : characters) {
    // Checked for each character in turn, because the pauses give the later ones time to become
    // busy or disappear.
    if (Alive(character) && character->IsIdle()) {
      // The number passed is how many went before: 0 for the first, 1 for the second. A skipped
      // character uses none up.
      character->MoveToObject(obj, character->PathTo(obj->node), static_cast<int>(sent.size()));
      sent.push_back(character);
    }
    // The pause follows the last character too, so three of them hold the object for about 3 * 0.2
    // + 0.1 = 0.7 seconds.
    if (characters.size() > 1) co_await Seconds(kGapBetweenCharacters);
  }
  co_await Seconds(kGapBetweenOrders);
  handlingObject_ = nullptr;

  // Characters add up over several rounds here: with CountStages at 2 and one sent, the object
  // keeps its place in the queue. A MultiplyWorkers object is done after a single round.
  if (!obj->MultiplyWorkers) {
    obj->SendedCharacters.insert(obj->SendedCharacters.end(), sent.begin(), sent.end());
    if (std::ssize(obj->SendedCharacters) < obj->CountStages) co_return;
  }
  // Joining orderObjects_ before leaving flags_ keeps ObjectInOrder true throughout, also for
  // listeners of the event raised inside.
  AddMeInOrder(obj);
  Dequeue(obj);
}

void OverseerController::OnPathBlocked(Node* a, Node* b, BaseInObject* obj) {
  AudioWrapper::I().PlaySfx("no_enough_resources");
  GameManager::I().StopNoPathPulsationAll();
  noPathController_->Clear();
  // This search passes through occupied nodes, so it is empty only when the roads do not join the
  // two at all.
  if (const NodePath route = GetPathWithoutBlock(a, b); !route.empty()) BuildBlockedPath(route);
  OnPathBlockedEvent(obj);
}

void OverseerController::BuildBlockedPath(const NodePath& path) {
  constexpr float kClearOfCamp = 50;
  constexpr Color kBeyondBlocker{1, 0.15f, 0.15f, 1};
  constexpr int kPulses = 2;
  constexpr float kPulseSpeed = 3.5f;
  GameManager& game = GameManager::I();

  Vec2 place = path[0]->Position;
  // From the camp the dots start up to 50 units along the first stretch instead of at its node.
  if (path[0] == game.campObject()->node && path.size() > 1)
    place = MoveTowards(place, path[1]->Position, kClearOfCamp);
  Vec2 lastDot = place;
  Color color;
  std::vector<SceneObject*> dots;
  // The last stretch, into the target, gets no dots: a path of four nodes is dotted only as far as
  // its third.
  for (size_t step = 1; step + 1 < path.size(); ++step) {
    // A portal is crossed in one jump, with no dots between its two ends.
    if (game.PortalExit(path[step - 1]) == path[step]) place = path[step]->Position;
    while (place != path[step]->Position) {
      place = MoveTowards(place, path[step]->Position, 1);
      // The gap is measured from the last dot and not from the node, so the spacing carries on
      // round corners.
      if (glm::distance(place, lastDot) < offsetNopePaths_) continue;
      SceneObject& dot = nopePathPrefab_.Instantiate(game.Canvas2D, place);
      dot.SetScale(NoPathController::kFirstScale);
      dot.Require<Image>().color = color;
      dots.push_back(&dot);
      lastDot = place;
    }
    // Set after the stretch is drawn, so dots up to the first blocker keep the default colour and
    // all later ones are red.
    if (game.IsObject(path[step]) && !path[step]->IsFree) color = kBeyondBlocker;
  }

  // Pulses only what stands in the way: the target, the camp, inactive objects and those on free
  // nodes are left out.
  for (BaseInObject* obj : game.GetObjects(path)) {
    if (Alive(obj) && obj->node != path.back() && obj != game.campObject() && obj->Object().IsActive() &&
        !obj->node->IsFree)
      obj->StartNoPathPulsate(kPulses, kPulseSpeed);
  }
  noPathController_->Show(std::move(dots));
}
