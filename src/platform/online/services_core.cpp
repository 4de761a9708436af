/*
 * Waits a frame, then checks both addresses before it stores anything, so a bad one throws and
 * leaves the earlier settings in place.
 */
#include "platform/online/services_core.h"

#include "platform/io/web.h"

Routine ServicesCore::Initialize(Settings settings) {
  co_await NextFrame();
  for (const std::string& address : {settings.analytics, settings.configuration}) {
    if (!address.empty() && !Web::IsWebAddress(address))
      throw std::invalid_argument(fmt::format("the server \"{}\" is not an http or https address", address));
  }
  settings_ = std::move(settings);
  initialized_ = true;
}
