#pragma once

#include <string>
#include <string_view>

#include "platform/ui/input_field.h"

// Asks the player, once on a device, to rate the game in the store or to write to the publisher.
class RateUsWindow : public Component {
 public:
  static constexpr const char* RateUsPrefsKey = "RateUsSanded";

  // Percent-encodes every byte that could mean something in a link.
  static std::string MyEscapeUrl(std::string_view url);

  void Describe(Fields& fields) override;

  // Shows it unless it has been answered before, or there is neither a store nor a mail address.
  void ShowRateUs();
  void OpenStore();
  void SendEmail();
  void Close();

 private:
  InputField* _inputField = nullptr;
};
