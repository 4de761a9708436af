/*
 * Fetches the remote configuration and marks the device as a tester's when its id is in the list
 * found there. DoAwake subscribes before it starts the fetch, so that the result finds its
 * handler.
 */
#include "services/testers.h"

#include "foundation/loose_record.h"
#include "platform/host/host.h"
#include "platform/online/remote_config.h"
#include "services/addresses.h"

std::vector<Tester> Tester::ParseList(std::string_view json) {
  std::vector<Tester> testers;
  for (const Data& item : Data::Parse(json, TestersFeatures::TESTERS_JSON_NAME).Items()) {
    const LooseRecord record(item);
    testers.push_back({record.Text("FullName"), record.Text("DeviceID")});
  }
  return testers;
}

void TestersFeatures::DoAwake() {
  RemoteConfig::I().OnFetchCompleted.Subscribe(this, &TestersFeatures::OnConfigReceived);
  if (!AddressOf(Address::Configuration).empty()) StartRoutine(SignInAndFetch());
}

Routine TestersFeatures::SignInAndFetch() {
  try {
    co_await InitializeServices();
    if (!RemoteConfig::I().IsSignedIn()) co_await RemoteConfig::I().SignInAnonymously();
    co_await RemoteConfig::I().Fetch({}, {});
  } catch (const std::exception& error) {
    // A failed set-up, sign-in or fetch ends here, and the game goes on.
    Log::Warning("There is no remote configuration: {}", error.what());
  }
}

void TestersFeatures::OnConfigReceived() {
  const RemoteConfig& config = RemoteConfig::I();
  if (config.GetBool(COPY_DEVICE_ID_BOOL_NAME, false)) Host::I().SetClipboard(Host::I().DeviceId());
  const std::string testers = config.GetText(TESTERS_JSON_NAME, "");
  // An empty text, the default when there is no list, is skipped because ParseList would throw on
  // it.
  if (!testers.empty()) InitializeIsAvailable(Tester::ParseList(testers));
}

void TestersFeatures::InitializeIsAvailable(const std::vector<Tester>& testers) {
  // The flag is only raised here: a list without this device does not lower it.
  if (std::ranges::count(testers, Host::I().DeviceId(), &Tester::DeviceID) > 0) IsAvailable = true;
}
