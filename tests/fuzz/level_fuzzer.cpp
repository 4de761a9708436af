/*
 * Parses arbitrary bytes as a level and reads its objects and paths, accepting a runtime_error as
 * a refusal.
 */
#include <cstdint>
#include <stdexcept>

#include "data/level/level_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Level level = LevelParser::Parse(text);
    level.Objects();
    level.Paths();
  } catch (const std::runtime_error&) {
    return 0;
  }
  return 0;
}
