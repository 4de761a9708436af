/*
 * Turns presses into opened links, and keeps one of the buttons inside the safe area of the
 * display.
 */
#include "services/publisher_links.h"

#include "platform/gfx/display.h"

namespace {

constexpr Color kFollowedLink{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void LinkButton::OnCreate() {
  if (!_button) _button = &Object().Require<Button>();
  _button->onClick.Subscribe(this, &LinkButton::OpenLinkLink);
}

void LinkButton::OpenLinkLink() {
  if (Host::I().OpenLink(_link)) Log::Info("OPEN!");
}

void HyperLinkNimbraOpen::OnPointerClick(const PointerEvent& eventData) {
  const std::string id = text->LinkAt(eventData.position);
  if (id.empty()) return;
  // The link turns grey whatever follows, even when its id is unknown or its address is not set
  // and nothing opens.
  text->TintLink(id, kFollowedLink);
  const std::string address = id == "url1"   ? AddressOf(Address::Terms)
                              : id == "url2" ? AddressOf(Address::Privacy)
                                             : "";
  if (!address.empty()) Host::I().OpenLink(address);
}

void GamesNimbraLink::Describe(Fields& fields) {
  FIELDS(_safeAreaFix, _buttonOnLeftSide);
  ACTION(OpenOurGames);
}

void GamesNimbraLink::OnStart() {
  // Taken before the first shift, as the base of each later one. A position read after a shift
  // would make the shifts add up.
  _offset = Object().Position();
  if (_safeAreaFix) SafeAreaUpdate();
}

void GamesNimbraLink::OnFixedUpdate() {
  const Rect safe = Service<Display>().SafeArea();
  if (_safeAreaFix && (safe.min != _lastSafeArea.min || safe.max != _lastSafeArea.max)) SafeAreaUpdate();
}

void GamesNimbraLink::SafeAreaUpdate() {
  const Rect view = Service<Display>().View();
  const Rect safe = _lastSafeArea = Service<Display>().SafeArea();
  // With a view from x = 0 to 1000 and a safe area from 50 to 960, a left button moves by 50 and a
  // right one by -40.
  const float sideways = _buttonOnLeftSide ? safe.min.x - view.min.x : safe.max.x - view.max.x;
  Object().SetPosition(_offset + Vec2(sideways, safe.max.y - view.max.y));
}
