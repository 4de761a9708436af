#include <benchmark/benchmark.h>

#include "data/config_manager.h"
#include "data/saves/save_format.h"
#include "platform/io/files.h"

namespace {

// A player with boosters, bags and a result for every level.
ProfileData FullProfile() {
  ProfileData profile = SaveFormat::DecodeProfile(
      Files::ReadFile(HEARTHROAD_FIXTURES "/saves/Profiles/Player.profile").value());
  const auto result = profile.GetValue<std::string>("level_dump_01");
  for (int level = 1; level <= 60; ++level) {
    profile.SetValue(fmt::format("level_dump_{:02}", level), result);
    profile.SetValue(fmt::format("level_3_stars_{}", level), true);
  }
  return profile;
}

void EncodeProfile(benchmark::State& state) {
  const ProfileData profile = FullProfile();
  while (state.KeepRunning()) benchmark::DoNotOptimize(SaveFormat::Encode(profile));
}

void DecodeProfile(benchmark::State& state) {
  const std::string bytes = SaveFormat::Encode(FullProfile());
  while (state.KeepRunning()) benchmark::DoNotOptimize(SaveFormat::DecodeProfile(bytes));
}

// No engine runs here, so a lookup that went to the disk would throw.
void CopyActionRow(benchmark::State& state) {
  ConfigManager table;
  table.ParseActions(Files::ReadFile(HEARTHROAD_FIXTURES "/action_tables/small.csv").value());
  while (state.KeepRunning()) benchmark::DoNotOptimize(table.GetPlayerAction("chop"));
}

}  // namespace

BENCHMARK(EncodeProfile);
BENCHMARK(DecodeProfile);
BENCHMARK(CopyActionRow);
