/*
 * Offers the store or a mail to the publisher, and remembers that the player has answered. Both
 * ways out end in Close, which writes the key that ShowRateUs looks for, so the window stays away
 * afterwards.
 */
#include "services/rate_us_window.h"

#include "platform/host/host.h"
#include "platform/io/preferences.h"
#include "services/addresses.h"

std::string RateUsWindow::MyEscapeUrl(std::string_view url) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.";
  std::string escaped;
  for (const char byte : url) {
    // The cast keeps bytes above 127 from being formatted as negative numbers. A space becomes
    // %20, and an "é" in UTF-8 becomes %C3%A9.
    escaped += kPlain.find(byte) != kPlain.npos ? std::string(1, byte)
                                                : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return escaped;
}

void RateUsWindow::Describe(Fields& fields) {
  FIELDS(_inputField);
  ACTION(OpenStore);
  ACTION(SendEmail);
  ACTION(Close);
}

void RateUsWindow::ShowRateUs() {
  const bool leadsAnywhere = !AddressOf(Address::Store).empty() || !AddressOf(Address::Mail).empty();
  // Only the presence of the key counts, not the text saved under it.
  Object().SetActive(leadsAnywhere && !Preferences::I().Has(RateUsPrefsKey));
}

void RateUsWindow::OpenStore() {
  Host::I().OpenLink(AddressOf(Address::Store) + "/store/apps/details?id=" + kApplicationId);
  Close();
}

void RateUsWindow::SendEmail() {
  Host::I().OpenLink(fmt::format("mailto:{}?subject={}&body={}", AddressOf(Address::Mail),
                                 MyEscapeUrl(kProductName), MyEscapeUrl(_inputField->Value())));
  Close();
}

void RateUsWindow::Close() {
  Preferences::I().SetText(RateUsPrefsKey, "True");
  Object().SetActive(false);
}
