#include <cstdint>
#include <cstdlib>

#include "guides/guide_files.h"

namespace {

template <class Record>
Record Parse(std::string_view text) {
  return Record::From(LooseRecord(Data::Parse(text, "guide")));
}

// A file is either refused, or rewritten as one that a further rewrite leaves as it is.
template <class Record>
void Check(std::string_view text) {
  std::string rewritten;
  try {
    rewritten = Parse<Record>(text).ToJson();
  } catch (const DataError&) {
    return;
  }
  if (Parse<Record>(rewritten).ToJson() != rewritten) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check<VideoGuideConfig>(text);
  Check<VideoGuide>(text);
  try {
    for (const GuideItem& page : GuideRoot::Parse(text, "guide").GuideItems) {
      page.Words([](std::string_view key) { return std::string(key); });
    }
  } catch (const DataError&) {
    return 0;
  }
  return 0;
}
