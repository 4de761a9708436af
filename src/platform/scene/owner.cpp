/*
 * Logs what Guarded() catches; a null owner was destroyed meanwhile.
 */
#include "platform/scene/owner.h"

#include "platform/log.h"

void Owner::Report(const Owner* owner, const std::exception& error) {
  Log::Error("{}: {}", owner ? owner->LogName() : "a removed object", error.what());
}
