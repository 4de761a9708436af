#pragma once

#include <vector>

#include "platform/ui/button.h"

// The publisher's window with the privacy terms.
class PrivacyWindowNimbra : public Component {
 public:
  void Describe(Fields& fields) override {
    FIELDS(OnAccept);
    ACTION(Agree);
  }
  void Agree() { OnAccept(); }

  Event<> OnAccept;
};

// Keeps some objects inactive until the privacy terms have been accepted once on this device.
class PrivacyPolicyManager : public Component {
 public:
  static constexpr const char* PrivacyAcceptedKey = "PrivacyAcceptedKey";

  static bool IsAccepted();

  void Describe(Fields& fields) override { FIELDS(_blockedObjects, _privacyWindowNimbra); }
  void OnCreate() override;

  void UnlockBlockedObjects();
  void ShowNimbraPrivacy() { _privacyWindowNimbra->Object().SetActive(true); }

 private:
  std::vector<SceneObject*> _blockedObjects;
  PrivacyWindowNimbra* _privacyWindowNimbra = nullptr;
};

// Where the player gives or withdraws the consent to analytics.
class DataPrivacyWindow : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override { ShowChoice(); }

  void OpenDataPrivacy();
  void DisableAnalytics();
  void EnableAnalytics();

 private:
  void ShowChoice();

  SceneObject* whileEnabled_ = nullptr;
  SceneObject* whileDisabled_ = nullptr;
};

// Shows the consent window.
class DataPrivacyButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnClick() { _dataPrivacyWindow->Object().SetActive(true); }

 private:
  DataPrivacyWindow* _dataPrivacyWindow = nullptr;
  Button* _button = nullptr;
};
