// Roads with very many loops must not slow the searches down.
#include <benchmark/benchmark.h>

#include <fstream>

#include "level_source/level_file.h"
#include "playtest/level_player.h"

namespace {

constexpr int kLines = 20, kThings = 60;
constexpr double kLongestFrameMs = 16;

// Columns 0 to 19 run from -855 to 855, and rows 0 to 19 from -520 to 430.
int X(int column) { return -855 + 90 * column; }
int Y(int row) { return -520 + 50 * row; }

// Writes a level whose 20 roads across and 20 roads up share the same 400 points, which encloses
// 19 times 19 = 361 cells.
std::string GridLevel() {
  std::string source = "# A grid.\nland coast\ntask act_take_wood 999\ntimes 60 90 120 150\n";
  for (int line = 0; line < kLines; ++line) {
    std::string across = "road straight", up = across;
    for (int i = 0; i < kLines; ++i) {
      across += fmt::format(" {},{}", X(i), Y(line));
      up += fmt::format(" {},{}", X(line), Y(i));
    }
    source += across + '\n' + up + '\n';
  }
  source += fmt::format("by tent03 {},{}\n", X(0), Y(kLines - 1) + 100);
  // Things stand on every second column and every third row: number 25 gets column 1 + 5 * 2 = 11
  // and row 1 + 2 * 3 = 7.
  for (int i = 0; i < kThings; ++i)
    source += fmt::format("on wood01 {},{}\n", X(1 + i % 10 * 2), Y(1 + i / 10 * 3));
  return source;
}

void WorstFrameOnAGrid(benchmark::State& state) {
  const TemporaryFolder overlay;
  std::filesystem::create_directories(overlay.path / "Levels/Level01");
  std::ofstream(overlay.path / "Levels/Level01/Level.txt") << levels::LevelFile(levels::Parse(GridLevel()));
  double worst = 0;
  for (auto _ : state) {
    // The overlay is listed before the real data, so that the grid takes the place of level 1.
    Player player({.dataFolders = {overlay.path, HEARTHROAD_DATA_DIR}, .language = "en"});
    LevelPlayer level(player, 1);
    // Set only after LevelPlayer is constructed, so frames passed in its constructor do not count.
    player.afterFrame = [&] { worst = std::max(worst, player.lastFrameSeconds * 1000); };
    // Picks the last open order each time, and an empty name when none is open.
    level.PlayBy([](const levels::Walkthrough& open) { return open.empty() ? "" : open.back(); }, 120);
    state.counters["orders"] = static_cast<double>(level.taken.size());
  }
  state.counters["worst_frame_ms"] = worst;
  if (worst > kLongestFrameMs) state.SkipWithError("a frame takes too long");
}
BENCHMARK(WorstFrameOnAGrid)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
