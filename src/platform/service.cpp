/*
 * Stores each service in the slot of its type's number and drops the last made first.
 */
#include "platform/service.h"

#include <stdexcept>
#include <utility>

ServiceStore::ServiceStore() {
  if (current_) throw std::logic_error("only one engine can run at a time");
  current_ = this;
}

ServiceStore::~ServiceStore() {
  while (!kept_.empty()) {
    const Kept last = kept_.back();
    kept_.pop_back();
    // The slot is emptied before the destructor runs, so a lookup from there gets null, not a
    // half-destroyed service.
    last.drop(std::exchange(slots_[last.index], nullptr));
  }
  current_ = nullptr;
}

ServiceStore& ServiceStore::Current() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

void ServiceStore::Keep(size_t index, void* service, void (*drop)(void*)) {
  if (slots_.size() <= index) slots_.resize(index + 1);
  slots_[index] = service;
  kept_.push_back({index, drop});
}
