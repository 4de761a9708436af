/*
 * Feeds arbitrary bytes to the remote configuration as sign-in and fetch answers, where a
 * DataError is an accepted refusal and other exceptions escape to the fuzzer.
 */
#include <cstdint>

#include "platform/online/remote_config.h"
#include "services/testers.h"

namespace {

template <class Reading>
void MayRefuse(Reading reading) {
  try {
    reading();
  } catch (const DataError&) {
    return;
  }
}

}  // namespace

// What the configuration server may answer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RemoteConfig config;
  MayRefuse([&] { config.TakeSignInAnswer(text); });
  MayRefuse([&] { config.TakeFetchAnswer(text); });
  config.GetBool(TestersFeatures::COPY_DEVICE_ID_BOOL_NAME, false);
  // The input doubles as the fallback, so ParseList gets it even without a configured list.
  MayRefuse(
      [&] { Tester::ParseList(config.GetText(TestersFeatures::TESTERS_JSON_NAME, std::string(text))); });
  return 0;
}
