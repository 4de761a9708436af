#pragma once

#include "platform/host/host.h"
#include "platform/scene/component.h"
#include "services/addresses.h"

// A marker names the builds that its object belongs in, and takes the object out of the others when it is
// created. A build has analytics when it has an address to send them to.

class AnalyticsOnly : public Component {
 public:
  void OnCreate() override { Object().SetActive(!AddressOf(Address::Analytics).empty()); }
};

class AnalyticsDisableOnly : public Component {
 public:
  void OnCreate() override { Object().SetActive(AddressOf(Address::Analytics).empty()); }
};

class AppleOnly : public Component {
 public:
  void OnCreate() override {
    Object().SetActive(Host::CurrentSystem() == Host::System::MacOs ||
                       Host::CurrentSystem() == Host::System::Ios);
  }
};

class DesktopOnly : public Component {
 public:
  void OnCreate() override {
    if (Host::IsPhone()) Object().Destroy();
  }
};

class MacOnly : public Component {
 public:
  void OnCreate() override {
    if (Host::CurrentSystem() != Host::System::MacOs) Object().Destroy();
  }
};

class MobileOnly : public Component {
 public:
  void OnCreate() override {
    if (!Host::IsPhone()) Object().Destroy();
  }
};

// For the builds that are sold in a store: those for phones, and any that is given a store's address.
class GoogleAndAppStoreOnly : public Component {
 public:
  static bool IsGooglePlay() { return Host::CurrentSystem() == Host::System::Android; }

  void OnCreate() override {
    if (!Host::IsPhone() && AddressOf(Address::Store).empty()) DestroyRealisation();
  }
  virtual void DestroyRealisation() { Object().DestroyAfter(0); }
};

// The same for one component, which is switched off while its object stays.
class GoogleAndAppStoreComponent : public GoogleAndAppStoreOnly {
 public:
  void Describe(Fields& fields) override { FIELDS(_component); }
  void DestroyRealisation() override {
    _component->SetEnabled(false);
    SetEnabled(false);
  }

 private:
  // The first component of the object that content names.
  Component* _component = nullptr;
};
