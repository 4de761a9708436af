#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/owner.h"

// Tells its subscribers, in the order they came, at the moment it is raised. A subscription ends with its
// owner. A handler may subscribe, unsubscribe or destroy anything, the event's own object included.
//
//   door->OnOpened.Subscribe(this, &Guard::Wake);
//   door->OnOpened.Subscribe(this, [this] { ++visits; });
//   OnOpened();
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Owner* owner, Handler handler) { Add(owner, std::move(handler), false); }
  // The handler is called for the next raise only.
  void SubscribeOnce(const Owner* owner, Handler handler) { Add(owner, std::move(handler), true); }

  // The method takes either all of the event's arguments or none.
  template <class Self, class Class, class Result, class... Params>
  void Subscribe(Self* owner, Result (Class::*method)(Params...)) {
    Subscribe(owner, [owner, method]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Params) == 0) {
        (owner->*method)();
      } else {
        (owner->*method)(args...);
      }
    });
  }

  // Ends every subscription of this owner.
  void Unsubscribe(const Owner* owner) {
    if (!slots_) return;
    for (const auto& slot : *slots_) slot->ended = slot->ended || slot->owner == owner;
  }

  void Clear() {
    if (!slots_) return;
    for (const auto& slot : *slots_) slot->ended = true;
    slots_.reset();
  }

  bool HasSubscribers() const {
    if (!slots_) return false;
    for (const auto& slot : *slots_) {
      if (slot->Holds()) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    const auto snapshot = slots_;
    if (!snapshot) return;
    for (const auto& slot : *snapshot) {
      if (!slot->Holds()) continue;
      slot->ended = slot->once;
      slot->owner->Guarded([&] { slot->handler(args...); });
    }
  }

 private:
  struct Slot {
    const Owner* owner;
    Owner::Life life;
    Handler handler;
    bool once;
    bool ended;

    bool Holds() const { return !ended && *life; }
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  // The list is replaced, never changed, so that raising needs no copy of it.
  void Add(const Owner* owner, Handler handler, bool once) {
    auto slots = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
    std::erase_if(*slots, [](const auto& slot) { return !slot->Holds(); });
    slots->push_back(std::make_shared<Slot>(Slot{owner, owner->GetLife(), std::move(handler), once, false}));
    slots_ = std::move(slots);
  }

  std::shared_ptr<const Slots> slots_;
};
