#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

// What the publisher may give an address for, in "addresses.json" of the game data folder.
enum class Address {
  Analytics,
  AnalyticsPrivacy,
  Configuration,
  GuidePages,
  VideoGuidePages,
  Reachability,
  Store,
  OurGames,
  Mail,
  Terms,
  Privacy,
};

// Empty when it is not set. A damaged file is logged and sets none.
const std::string& AddressOf(Address address);

// How stores, servers and mails know the game.
inline constexpr const char* kApplicationId = "org.hearthroad.game";
inline constexpr const char* kProductName = "Hearthroad";

// Makes the clients of the publisher's servers ready, unless they are. Throws when an address is faulty.
Routine InitializeServices();

// Hides its object unless at least one of the addresses is set. The components after it are then not created.
class NeedsAddress : public Component {
 public:
  void Describe(Fields& fields) override { FIELDS(anyOf_); }
  void OnCreate() override;

 private:
  std::vector<Address> anyOf_;
};
