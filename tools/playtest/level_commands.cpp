#include "playtest/level_commands.h"

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "data/user_data.h"
#include "level/game_manager.h"
#include "platform/scene/random.h"
#include "playtest/level_player.h"

namespace {

using levels::Walkthrough;
using Path = std::filesystem::path;

constexpr float kLongestPlay = 1800;
constexpr float kCarelessSpell = 120;

struct Request {
  std::vector<int> numbers;
  std::string mode = "normal";
  float budget = 10;
};

void Report(int number) {
  const GameManager& game = GameManager::I();
  fmt::print(R"({{"level": {}, "stars": {}, "time": {:.1f}, "score": {}}})" "\n", number, game.StarsByTime(), game.PassedTime(), game.Scores());
}

// Takes the step that it has taken least often, and of those the nearest, so that nothing is left undone.
void Finish(LevelPlayer& level) {
  const auto freshest = [&](const Walkthrough& open) {
    return open.empty() ? "" : std::ranges::min(open, {}, [&](const std::string& step) { return std::ranges::count(level.taken, step); });
  };
  if (!level.PlayBy(freshest, kLongestPlay)) level.Follow({});
}

void PlayWalkthrough(const EngineOptions& options, const Request& request, int number, const Path& file) {
  const bool hard = request.mode == "hard";
  Player player(options);
  LevelPlayer(player, number, hard ? UserData::kHardMode : UserData::kNormalMode).Follow(levels::Load(file).walkthrough);
  Report(number);
  player.KillAndRestart();
  const auto saved = UserData::I().GetLevelDump(number);
  if (!saved || saved->EarnedStars < 3) throw PlaytestFailure("no three stars are saved");
}

void PlayCarelessly(const EngineOptions& options, const Request& request, int number, const Path&) {
  Player player(options);
  LevelPlayer level(player, number);
  RandomStream dice(options.seed);
  const auto any = [&](const Walkthrough& open) { return open.empty() ? "" : open[dice.Range(0, static_cast<int>(open.size()))]; };
  const auto nearest = [](const Walkthrough& open) { return open.empty() ? "" : open.front(); };
  if (request.mode == "nearest")
    level.PlayBy(nearest, GameManager::I().LevelTime);
  else
    level.PlayBy(any, kCarelessSpell);
  Finish(level);
  Report(number);
}

// A walkthrough that is a little different: a step dropped, moved or repeated, or another object's put in.
Walkthrough Vary(Walkthrough steps, const levels::Source& source, RandomStream& dice) {
  const auto anyOf = [&](const auto& list) { return list.begin() + dice.Range(0, static_cast<int>(list.size())); };
  constexpr int kReach = 6;
  const int from = static_cast<int>(anyOf(steps) - steps.begin());
  std::string step = steps[from];
  const int change = dice.Range(0, 8);
  if (change < 6) steps.erase(steps.begin() + from);
  if (change == 7) step = anyOf(source.things)->id;
  if (change >= 2 && (!source.Find(step) || !source.Find(step)->IsHome()))
    steps.insert(steps.begin() + std::clamp(from + dice.Range(-kReach, kReach + 1), 0, static_cast<int>(steps.size())), step);
  return steps;
}

// Climbs from the better of the stored walkthrough and the automatic player's, for as long as the budget lasts.
void Solve(const EngineOptions& options, const Request& request, int number, const Path& file) {
  const levels::Source source = levels::Load(file);
  Walkthrough best;
  float bestTime = kLongestPlay;
  // A plan is loose: while its next step cannot be taken and nobody is at work, a later one may go first.
  const auto attempt = [&](Walkthrough plan) {
    Player player(options);
    LevelPlayer level(player, number);
    const auto next = [&](const Walkthrough& open) {
      const auto horizon = LevelPlayer::AllIdle() || plan.empty() ? plan.end() : plan.begin() + 1;
      const auto step = std::find_first_of(plan.begin(), horizon, open.begin(), open.end());
      if (step == horizon) return std::string();
      const std::string chosen = *step;
      plan.erase(step);
      return chosen;
    };
    if (plan.empty())
      Finish(level);
    else if (!level.PlayBy(next, bestTime + 1))
      return;
    if (GameManager::I().PassedTime() > bestTime) return;
    bestTime = GameManager::I().PassedTime();
    best = level.taken;
  };
  if (!source.walkthrough.empty()) attempt(source.walkthrough);
  if (best.empty()) attempt({});
  RandomStream dice(options.seed);
  int tries = 0;
  for (; std::clock() < request.budget * CLOCKS_PER_SEC; ++tries)
    if (const Walkthrough plan = Vary(best, source, dice); !plan.empty()) attempt(plan);

  Player player(options);
  LevelPlayer(player, number).Follow(best);
  constexpr float kSpare = 1.2f, kHardModeCut = 7, kRounding = 5;
  const float three = GameManager::I().PassedTime() * kSpare + kHardModeCut;
  const auto limit = [&](float factor) { return static_cast<int>(std::ceil(three * factor / kRounding) * kRounding); };
  levels::SaveSolution(file, {limit(1), limit(1.25f), limit(1.5f), limit(1.75f)}, best);
  fmt::print(R"({{"level": {}, "time": {:.1f}, "threeStars": {}, "tries": {}}})" "\n", number, GameManager::I().PassedTime(), limit(1), tries);
}

using Job = void (*)(const EngineOptions&, const Request&, int, const Path&);

// A process for each level, since a process holds one game at a time.
void RunEach(Job job, const EngineOptions& options, const Request& request, const Path& folder) {
  const auto files = levels::FilesIn(folder);
  for (const int number : request.numbers)
    if (!files.contains(number)) throw PlaytestFailure(fmt::format("there is no level {}", number));
  unsigned running = 0, failed = 0;
  const auto waitForOne = [&] {
    int status = 0;
    failed += wait(&status) < 0 || status != 0;
    --running;
  };
  for (const auto& [number, file] : files) {
    if (!request.numbers.empty() && !std::ranges::count(request.numbers, number)) continue;
    if (running >= std::max(std::thread::hardware_concurrency(), 1u)) waitForOne();
    ++running;
    if (fork() != 0) continue;
    try {
      Log::SetThreshold(Log::Severity::Warning);
      job(options, request, number, file);
    } catch (const std::exception& error) {
      fmt::print(stderr, "level {}: {}\n", number, error.what());
      std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
  }
  while (running > 0) waitForOne();
  if (failed > 0) throw PlaytestFailure(fmt::format("levels that failed: {}", failed));
}

}  // namespace

void AddLevelCommands(CLI::App& app, const EngineOptions& options, const Path& sourceFolder) {
  const auto request = std::make_shared<Request>();
  const auto add = [&](const char* name, const char* help, Job job) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option("levels", request->numbers, "All of them when none is given");
    return command->callback([=, &options] { RunEach(job, options, *request, sourceFolder); });
  };
  add("levels", "Win three stars by each level's walkthrough", PlayWalkthrough)
      ->add_option("--mode", request->mode)->check(CLI::IsMember({"normal", "hard"}));
  add("careless", "Give thoughtless orders for a while, and still finish", PlayCarelessly)
      ->add_option("--mode", request->mode)->check(CLI::IsMember({"random", "nearest"}));
  add("solve", "Search for a good walkthrough, and write it and the star times into the source", Solve)
      ->add_option("--budget", request->budget, "Processor seconds for each level");
}
