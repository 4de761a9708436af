#pragma once

#include <string>

#include "platform/scene/routine.h"
#include "platform/service.h"

// What the clients of the publisher's servers share: who is asking, and where. docs/publishing.md describes
// what they say to each other.
class ServicesCore {
 public:
  struct Settings {
    std::string application;
    // An empty address leaves its client silent.
    std::string analytics;
    std::string configuration;
  };

  static constexpr float kRequestTimeout = 10;

  static ServicesCore& I() { return Service<ServicesCore>(); }

  bool IsInitialized() const { return initialized_; }
  // Ends in a later frame, and makes no connection. Throws when an address is neither empty nor http(s).
  Routine Initialize(Settings settings);
  // All empty until it is initialised.
  const Settings& Current() const { return settings_; }

 private:
  Settings settings_;
  bool initialized_ = false;
};
