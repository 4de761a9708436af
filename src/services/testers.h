#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"

struct Tester {
  // Reads a JSON array of testers. Throws a DataError when the text is anything else.
  static std::vector<Tester> ParseList(std::string_view json);

  std::string FullName;
  std::string DeviceID;
};

// Asks the configuration server, once in a run, whether this device is a tester's.
class TestersFeatures : public GlobalSingletonBehaviour<TestersFeatures> {
 public:
  static constexpr const char* COPY_DEVICE_ID_BOOL_NAME = "CopyDeviceID";
  static constexpr const char* TESTERS_JSON_NAME = "Testers";

  static bool IsTester() { return Inited() && I().IsAvailable; }

  void InitializeIsAvailable(const std::vector<Tester>& testers);

  bool IsAvailable = false;

 protected:
  void DoAwake() override;

 private:
  Routine SignInAndFetch();
  void OnConfigReceived();
};

// Removes its object unless the device is known by then to be a tester's.
class TesterOnly : public Component {
 public:
  void OnCreate() override {
    if (!TestersFeatures::IsTester()) Object().Destroy();
  }
};
