// The performance figures, measured on the level with the most things.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <ranges>

#include "data/user_data.h"
#include "level/game_manager.h"
#include "platform/gfx/display.h"
#include "platform/gfx/stage.h"
#include "playtest/commands.h"
#include "playtest/level_commands.h"
#include "playtest/level_player.h"
#include "shell/transition_manager.h"

namespace {

// Gathers the performance figures one after another and prints them as a single line of JSON.
// Start-up and campaign memory are measured in child processes, which run this same executable
// again through /proc/self/exe, while level play and the map load run in this process. Costs of
// drawing are set against plain SDL work of the same window size: a bare window for the first
// frame, and the recorded draw calls of the same frame for play. The play figures come from the
// level source with the most things, following its walkthrough.
constexpr int kWidth = 1920, kHeight = 1080;

template <class Work>
double MillisecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one value. Of an even count it takes the upper middle one: 120 values give index
// 60, with no averaging.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The life of a process of its own, so that nothing is loaded or cached beforehand.
template <class Work>
double MillisecondsInChild(Work work) {
  // In the child, `work` must end the process itself; if it returned, the child would run on into
  // the parent's waiting code. The raw status is nonzero for a failing exit code and for death by
  // a signal, so both throw.
  return MillisecondsFor([&] {
    const pid_t child = fork();
    if (child == 0) work();
    int status = 1;
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
      throw PlaytestFailure("a measuring process failed");
  });
}

// Reading back one pixel makes SDL carry out the queued drawing before it returns; without that a
// timing would cover little more than the queueing.
void FinishFrame(SDL_Renderer* renderer) {
  std::uint32_t pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

[[noreturn]] void OpenBareWindow() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0), -1, 0);
  if (!renderer) _exit(EXIT_FAILURE);
  SDL_RenderClear(renderer);
  FinishFrame(renderer);
  // Leaves without the exit handlers and static destructors that the forked copy took over from
  // its parent.
  _exit(EXIT_SUCCESS);
}

// The game's side is a new program, so it pays for loading its libraries too.
double FirstFrameExtra(const EngineOptions& options) {
  constexpr int kStarts = 7;
  const TemporaryFolder saves;
  const auto startGame = [&] {
    // On success this never returns, as the new program replaces the child, so the line after it
    // is reached only on failure.
    execl("/proc/self/exe", "playtest", "bench", "--first-frame", "--data-dir",
          options.dataFolders.back().c_str(), "--save-dir", saves.path.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  };
  std::vector<double> extras;
  // Each start is paired with a bare window opened right after it, and the median of the seven
  // differences keeps one slow start from deciding the figure.
  for (int i = 0; i < kStarts; ++i)
    extras.push_back(MillisecondsInChild(startGame) - MillisecondsInChild(OpenBareWindow));
  return Median(extras);
}

void DrawBare(const std::vector<Painter::Call>& calls) {
  // Indexed by the batch's blend value, so the order here must match that enumeration.
  constexpr std::array kModes{SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
  SDL_Renderer* renderer = Service<Display>().BeginFrame({0, 0, 0, 1}).get();
  for (const auto& [batch, vertices, indices] : calls) {
    const SDL_BlendMode mode = kModes[static_cast<size_t>(batch.blend)];
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // mode for untextured geometry.
    batch.texture ? SDL_SetTextureBlendMode(batch.texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    // The cast holds only while the painter's vertex has the memory layout of SDL_Vertex.
    SDL_RenderGeometry(renderer, batch.texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
  }
  FinishFrame(renderer);
}

// The two take turns frame by frame, so that other load on the machine falls on both alike.
double FrameRatio(Player& player) {
  constexpr int kFrames = 120;
  std::vector<double> ratios;
  for (int i = 0; i < kFrames; ++i) {
    std::vector<Painter::Call> calls;
    const double ours = MillisecondsFor([&] {
      player.Frames();
      Stage::I().Draw(&calls);
    });
    // A ratio of 1 means that the game's frame, logic included, takes no longer than its bare draw
    // calls; 1.5 means half as long again.
    ratios.push_back(ours / MillisecondsFor([&] { DrawBare(calls); }));
  }
  return Median(ratios);
}

std::pair<int, levels::Source> BusiestLevel() {
  std::pair<int, levels::Source> busiest;
  // The comparison is strict, so of equally full levels the first one met stays. If no source has
  // any things, the number stays 0.
  for (const auto& [number, file] : LevelSources())
    if (levels::Source source = levels::Load(file); source.things.size() > busiest.second.things.size())
      busiest = {number, std::move(source)};
  return busiest;
}

struct PlayFigures {
  double frameRatio = 0, realtimeFactor = 0, worstLogic = 0, load = 0;
};

PlayFigures MeasurePlay(const EngineOptions& options, int number, const levels::Walkthrough& steps) {
  PlayFigures figures;
  Player player(options);
  player.readsLabels = false;
  player.GoToScene(TransitionManager::ID_SCENE_MENU);
  player.Pass(1);
  // Drawn before the clock starts, so that the menu's pictures, loaded when first drawn, don't
  // count towards the level's load time.
  player.Running().Draw();
  figures.load = MillisecondsFor([&] {
    LevelPlayer::Enter(player, number, UserData::kNormalMode, false);
    if (!player.PassUntil([] { return GameManager::I().IsInit(); })) throw PlaytestFailure("no level");
    player.Running().Draw();
  });
  {
    LevelPlayer level(player);
    // Plays the first third of the steps, 10 of 31, so that the frames are measured on a level
    // under way. The block ends this LevelPlayer before the next one starts the level by its
    // number.
    for (const std::string& step : steps | std::views::take(steps.size() / 3)) level.Take(step);
    figures.frameRatio = FrameRatio(player);
  }
  LevelPlayer level(player, number);
  double logic = 0;
  // The frame that wins the level saves it.
  player.afterFrame = [&] {
    if (LevelPlayer::Finished()) return;
    logic += player.lastFrameSeconds;
    figures.worstLogic = std::max(figures.worstLogic, player.lastFrameSeconds * 1000);
  };
  level.Follow(steps);
  // Game seconds per second spent on frames: 300 s of play in 1.5 s of logic gives 200.
  figures.realtimeFactor = GameManager::I().PassedTime() / logic;
  return figures;
}

// From the menu until the map, with every level file read, is drawn for the first time.
double MapLoad(const EngineOptions& options) {
  Player player(options);
  player.GoToScene(TransitionManager::ID_SCENE_MENU);
  player.Pass(2);
  player.Running().Draw();
  return MillisecondsFor([&] {
    player.GoToScene(TransitionManager::ID_SCENE_MAP);
    // The flag of the first pin is the sign that the map has been built; the draw after it belongs
    // to the timing too.
    if (!player.PassUntil([] { return !Player::FindAll("Pin1/Flag").empty(); }))
      throw PlaytestFailure("no map");
    player.Running().Draw();
  });
}

struct CampaignMemory {
  long peak = 0, growthPercent = 0;
};

// A whole campaign, in a program of its own so that the memory is the campaign's alone: the peak, and
// how much more it holds after the last level than after the tenth.
CampaignMemory MeasureCampaign(const EngineOptions& options) {
  const TemporaryFolder saves;
  int pipe[2];
  if (::pipe(pipe) != 0) throw PlaytestFailure("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    // Turns the campaign's standard output into the pipe, and the redirection outlasts the exec.
    dup2(pipe[1], STDOUT_FILENO);
    close(pipe[0]);
    close(pipe[1]);
    execl("/proc/self/exe", "playtest", "campaign", "--data-dir", options.dataFolders.back().c_str(),
          "--save-dir", saves.path.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  // The parent must give up its own writing end, or the loop below would never see the end of the
  // output.
  close(pipe[1]);
  std::string output;
  char buffer[4096];
  // Reads to the end before waiting for the child, which would otherwise block on a full pipe
  // while the parent waited for it.
  for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(pipe[0]);
  int status = 1;
  if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
    throw PlaytestFailure("the campaign failed");
  // Takes the last line that starts with a brace, past anything printed earlier. With no such
  // line, npos + 1 wraps to 0 and the whole output is parsed.
  const nlohmann::json figures = nlohmann::json::parse(output.substr(output.rfind("\n{") + 1));
  const double tenth = figures.at("held_mb_level_10"), last = figures.at("held_mb_last_level");
  // Held memory of 200 MB after the tenth level and 230 MB after the last gives 15. A tenth figure
  // of 0 gives 0 instead of a division by zero.
  return {.peak = figures.at("peak_mb_last_level"),
          .growthPercent = tenth > 0 ? std::lround(100 * (last - tenth) / tenth) : 0};
}

EngineOptions AtFullSize(EngineOptions options) {
  options.width = kWidth;
  options.height = kHeight;
  options.screen = EngineOptions::Screen::Offscreen;
  return options;
}

}  // namespace

void DrawFirstFrame(const EngineOptions& options) {
  Log::SetThreshold(Log::Severity::Warning);
  Game game(AtFullSize(options));
  game.LoadFirstScene();
  game.Step(Player::kStep);
  game.Draw();
  // Ends the process at once, so the teardown of the game stays out of the measured start.
  _exit(EXIT_SUCCESS);
}

void RunBench(const EngineOptions& options) {
  Log::SetThreshold(Log::Severity::Warning);
  // Comes before any Player exists here, because the bare window opens in a plain fork that would
  // inherit whatever SDL state this process had set up.
  const double firstFrame = FirstFrameExtra(options);
  const auto [number, source] = BusiestLevel();
  const PlayFigures play = MeasurePlay(AtFullSize(options), number, source.walkthrough);
  const double mapLoad = MapLoad(AtFullSize(options));
  const CampaignMemory memory = MeasureCampaign(options);
  fmt::print(R"({{"level": {}, "frame_ratio": {:.2f}, "realtime_factor": {:.0f}, "worst_logic_ms": {:.2f}, )"
             R"("first_frame_extra_ms": {:.0f}, "level_load_ms": {:.0f}, "map_load_ms": {:.0f}, )"
             R"("peak_rss_mb": {}, "rss_growth_percent": {}}})"
             "\n",
             number, play.frameRatio, play.realtimeFactor, play.worstLogic, firstFrame, play.load, mapLoad,
             memory.peak, memory.growthPercent);
}
