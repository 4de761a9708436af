/*
 * Reads the service addresses from an optional data file into a map, which the start of the
 * services and the objects that depend on an address consult.
 */
#include "services/addresses.h"

#include "platform/io/files.h"
#include "platform/online/services_core.h"

namespace {

constexpr const char* kFile = "addresses.json";

struct Addresses {
  Addresses() {
    if (!Files::DataPath(kFile)) return;
    try {
      for (const auto& [name, value] : Data::Load(kFile).Members()) {
        const std::optional<Address> address = EnumFromName<Address>(name);
        if (!address) value.Fail("there is no such address");
        values[*address] = value.Text();
      }
    } catch (const DataError& error) {
      Log::Error("{}", error.what());
      // One bad entry also drops those read before it, so the addresses are taken all together or
      // not at all.
      values.clear();
    }
  }

  std::map<Address, std::string> values;
};

}  // namespace

// A missing address is added as an empty string, so the reference is valid either way.
const std::string& AddressOf(Address address) { return Service<Addresses>().values[address]; }

Routine InitializeServices() {
  if (ServicesCore::I().IsInitialized()) co_return;
  co_await ServicesCore::I().Initialize(
      {kApplicationId, AddressOf(Address::Analytics), AddressOf(Address::Configuration)});
}

void NeedsAddress::OnCreate() {
  // One address that is present is enough to keep the object active.
  if (std::ranges::all_of(anyOf_, [](Address address) { return AddressOf(address).empty(); }))
    Object().SetActive(false);
}
