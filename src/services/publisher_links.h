#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/build_markers.h"

// Opens a fixed address when its button is pressed.
class LinkButton : public Component {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(_link, _button); }
  void OnCreate() override;
  void OpenLinkLink();

 protected:
  std::string _link;

 private:
  Button* _button = nullptr;
};

// Follows the links of a text: "url1" to the terms of service, "url2" to the privacy policy.
class HyperLinkNimbraOpen : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override { FIELDS(text); }
  void OnPointerClick(const PointerEvent& eventData) override;

 private:
  Text* text = nullptr;
};

// A button in a top corner that leads to the publisher's games in the store, and keeps clear of any notch.
class GamesNimbraLink : public GoogleAndAppStoreOnly {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFixedUpdate() override;

  void OpenOurGames() { Host::I().OpenLink(AddressOf(Address::OurGames)); }
  void SafeAreaUpdate();

 private:
  bool _safeAreaFix = true;
  bool _buttonOnLeftSide = true;
  Rect _lastSafeArea;
  // Where the scene put it.
  Vec2 _offset{0};
};
