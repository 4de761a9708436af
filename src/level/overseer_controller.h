#pragma once

#include <unordered_set>
#include <vector>

#include "data/resource.h"
#include "foundation/singleton.h"
#include "level/paths/graph.h"
#include "platform/scene/template.h"

class BaseCharacter;
class BaseInObject;
class NoPathController;

// Turns taps on level objects into paid orders, queues them, and sends characters to carry them out.
class OverseerController : public LocalSingletonBehaviour<OverseerController> {
 public:
  // What a tap on an object would do.
  enum class Verdict { Order, Cancel, Ignore, PathBlocked, TooDear };

  void Describe(Fields& fields) override;
  void OnStart() override;

  Verdict Judge(BaseInObject* obj) const;
  void OnClickObject(BaseInObject* obj);

  // Whether it waits in the queue or its characters are at it.
  bool ObjectInOrder(const BaseInObject* obj) const;
  // Whether a tap on it now would take its order back: it waits in the queue and nobody is sent yet.
  bool TapTakesBack(const BaseInObject* obj) const;
  void RemoveMeFromOrder(const BaseInObject* obj) { orderObjects_.erase(obj); }
  void OnArriveHome(BaseInObject* obj) { OnArriveHomeEvent(obj); }
  // The orders that still wait for characters.
  const std::vector<BaseInObject*>& Queue() const { return flags_; }

  static bool PathExist(Node* a, Node* b);
  // Ends one node short of the goal, from where a character steps to its work point.
  static NodePath GetPathForCharacter(Node* start, Node* goal);
  static NodePath GetPathWithoutBlock(Node* a, Node* b, const NodePath& visited = {});

  Event<BaseInObject*> OnPathBlockedEvent;
  Event<const std::vector<Resource>&, BaseInObject*> OnNotEnoughtResources;
  Event<BaseInObject*> OnOrderQueued;
  // All characters of an order have been sent.
  Event<BaseInObject*> OnObjectAddedInOrder;
  // With the object that the character had worked at.
  Event<BaseInObject*> OnArriveHomeEvent;

 private:
  static Node* CutOffHome(BaseInObject* obj);
  void Order(BaseInObject* obj);
  void Withdraw(BaseInObject* obj);
  void Dequeue(BaseInObject* obj);
  void UpdateQueueFlags();
  void AddMeInOrder(BaseInObject* obj);
  Routine WorkerQueue();
  Routine Serve(BaseInObject* obj);

  void OnPathBlocked(Node* a, Node* b, BaseInObject* obj);
  void BuildBlockedPath(const NodePath& path);

  float offsetNopePaths_ = 0;
  Template nopePathPrefab_;
  NoPathController* noPathController_ = nullptr;
  std::vector<BaseInObject*> flags_;
  std::unordered_set<const BaseInObject*> orderObjects_;
  const BaseInObject* handlingObject_ = nullptr;
};
