/*
 * Puts each broken line third, after a good road and a good tent, so that building the level must
 * throw an error that starts with "level:3:" and names the fault.
 */
#include "level_source/level_file.h"

TEST(LevelSource, AFaultIsReportedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"raod 0,0 9,9", "unknown keyword"},
      {"on food01 0,300", "is on no road"},
      {"on food01 0,0 40,0", "overlaps food01"},
      {"on food01 1000,0", "outside the play area"},
      {"on key01 0,0 opens gate", "'gate', which is not there"},
      {"road 0,-300 0,300", "crosses the road of line 1"},
      {"ferry 0,300 400,300", "no port near"},
  };
  for (const auto& [line, error] : cases) {
    // Wrapped in a lambda because ThrowsMessage makes the call itself and catches what it throws.
    const auto bake = [&] {
      levels::LevelFile(levels::Parse(std::string("road -800,0 1200,0\nby tent01 -700,180\n") + line));
    };
    EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(
                          testing::AllOf(testing::StartsWith("level:3:"), testing::HasSubstr(error))));
  }
}
