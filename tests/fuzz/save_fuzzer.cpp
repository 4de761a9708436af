#include <cstdint>
#include <cstdlib>

#include "data/saves/nrbf.h"
#include "data/saves/save_format.h"

namespace {

// A file is either refused, or rewritten as one that a further rewrite leaves as it is.
template <class Record>
void Check(std::string_view bytes, Record (*decode)(std::string_view)) {
  try {
    const std::string rewritten = SaveFormat::Encode(decode(bytes));
    if (SaveFormat::Encode(decode(rewritten)) != rewritten) std::abort();
  } catch (const nrbf::FormatError&) {
    return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes, SaveFormat::DecodeSettings);
  Check(bytes, SaveFormat::DecodeProfile);
  return 0;
}
