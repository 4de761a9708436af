/*
 * Parses arbitrary bytes as a text table and formats every value with two arguments.
 */
#include <cstdint>

#include "data/text/localization_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& [key, value] : ParseLocalizationTable(text)) FormatText(value, {"7", key});
  return 0;
}
