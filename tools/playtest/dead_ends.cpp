/*
 * Searches each chosen level for a state from which it can no longer be won, and checks a find
 * against the running game. `ProveAll` forks a child for each level and keeps at most `jobs` of
 * them alive. The child runs `Prove`: a `Trial` starts the level, the survey of it becomes a
 * puzzle, the planner searches that, and the same `Trial` then plays the orders found. The result
 * travels back only as the child's exit status, from which the parent gathers the names for its
 * final failure.
 */
#include "playtest/dead_ends.h"

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <set>
#include <thread>

#include "level_planner/dead_ends.h"
#include "level_planner/puzzle.h"
#include "playtest/level_commands.h"
#include "playtest/level_player.h"
#include "playtest/level_survey.h"

namespace fs = std::filesystem;

namespace {

// A level file that is not in the campaign is played in this one's place.
constexpr int kStandIn = 30;
constexpr size_t kMostStates = 4'000'000;
// Must match the text of `LevelPlayer::Hindrance` word for word, since `TakeFetching` compares the
// strings to tell a lack of goods from other hindrances.
constexpr const char* kTooDear = "it costs too much";

// The name goes into the JSON as it stands, so a number stays bare and `Chosen` puts a file's name
// in quotes.
struct Level {
  std::string name;  // its number, or the file
  fs::path file;
  int number = kStandIn;
};

// Plays the level from its source as that stands now, baked or not.
class Trial {
 public:
  // The overlay has to be laid before the player starts with these options, hence the optionals,
  // which are filled in the body. Members are destroyed in reverse, so the level goes before its
  // player, and the folder last.
  Trial(EngineOptions options, const Level& level) : number_(level.number) {
    LayOverBake(options, overlay_.path, number_, levels::Load(level.file));
    player_.emplace(options);
    level_.emplace(*player_, number_);
  }

  // Takes the step as soon as it can be paid for, and meanwhile fetches from the sources that never run out.
  void TakeFetching(const std::string& step, const std::set<std::string>& sources) {
    // Each round counts as half a second, even one that takes a source and lasts longer, so there
    // are at most 600 rounds. After them the step is tried whatever still hinders it.
    constexpr float kLongestFetch = 300, kLook = 0.5f;
    level_->Begin();
    for (float waited = 0; !LevelPlayer::Hindrance(step).empty() && waited < kLongestFetch; waited += kLook) {
      const levels::Walkthrough open = LevelPlayer::OpenSteps();
      const auto source =
          std::ranges::find_if(open, [&](const std::string& id) { return sources.contains(id); });
      // Fetching helps only against a lack of goods; for any other hindrance, or with no source
      // open, time just passes.
      if (LevelPlayer::Hindrance(step) == kTooDear && source != open.end())
        level_->Take(*source);
      else
        player_->Pass(kLook);
    }
    level_->Take(step);
  }

  LevelPlayer& Level() { return *level_; }

 private:
  TemporaryFolder overlay_;
  int number_;
  std::optional<Player> player_;
  std::optional<LevelPlayer> level_;
};

// Limited goods are listed with their amounts, as in "stock: Food 3 Gold 0", and endless ones by
// name alone after "without end:". `kNames` is indexed by good, so it must keep the planner's
// order and have an entry for each of `kGoods`.
std::string StockText(const planning::DeadEnd& end) {
  std::string text = "stock:";
  std::vector<std::string> endless;
  for (int good = 0; good < planning::kGoods; ++good) {
    static constexpr std::array kNames = {"Food", "Wood", "Stone", "Gold", "Gem"};
    if (end.unlimited[good])
      endless.emplace_back(planning::kGoodNames[good]);
    else
      text += fmt::format(" {} {}", kNames[good], end.stock[good]);
  }
  return endless.empty() ? text : fmt::format("{}; without end: {}", text, fmt::join(endless, " "));
}

// Prints one line of JSON, and how to reach the nearest dead end if there is one; then plays those orders in
// the game, where the automatic player must find no way on either. Tells whether there is a dead end.
bool Prove(const EngineOptions& options, const Level& level) {
  // The trial comes first because `SurveyLevel` is not told which level to read: it relies on the
  // one now running.
  Trial trial(options, level);
  const planning::Puzzle puzzle = SurveyLevel(LevelPlayer::kTapGap);
  const auto began = std::chrono::steady_clock::now();
  const planning::Proof proof = planning::FindDeadEnds(puzzle, kMostStates);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  std::string text = fmt::format(R"({{"level": {}, "states": {}, "seconds": {:.2f}, "dead_ends": {}}})"
                                 "\n",
                                 level.name, proof.states, took.count(), proof.deadEnds);
  if (proof.nearest) {
    const planning::DeadEnd& end = *proof.nearest;
    std::set<std::string> sources;
    // A bush with several jobs counts only if the dead end's own steps include it; otherwise
    // fetching could order a bush that those steps leave alone.
    for (const planning::Site& site : puzzle.sites)
      if (site.kind == planning::Site::Kind::Drop ||
          (site.kind == planning::Site::Kind::Bush &&
           (site.jobs.size() == 1 || std::ranges::count(end.steps, site.id) > 0)))
        sources.insert(site.id);
    std::string played;
    // A failure is the expected outcome here, whether a step or `Win` throws it. It only becomes
    // the last line of the report and does not change the result.
    try {
      for (const std::string& step : end.steps) trial.TakeFetching(step, sources);
      trial.Level().Win();
      played = "yet the game is won from there";
    } catch (const PlaytestFailure& failure) {
      played = fmt::format("in the game: {}", failure.what());
    }
    text += fmt::format("  dead end after {}\n  {}{}\n  {}\n", fmt::join(end.steps, " "), StockText(end),
                        end.why, played);
  }
  // The report is written in one piece and flushed at once, as other levels may be printing to the
  // same output.
  fmt::print("{}", text);
  std::fflush(stdout);
  // True means that no dead end was found; the child turns this into `EXIT_SUCCESS`.
  return !proof.nearest;
}

// A campaign number is tried before a file of the same name. A file keeps the default number
// `kStandIn`.
std::vector<Level> Chosen(const std::vector<std::string>& names) {
  const auto sources = LevelSources();
  std::vector<Level> chosen;
  for (const auto& [number, file] : sources)
    if (names.empty()) chosen.push_back({std::to_string(number), file, number});
  for (const std::string& name : names) {
    int number = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc{} &&
        sources.contains(number))
      chosen.push_back({name, sources.at(number), number});
    else if (fs::is_regular_file(name))
      chosen.push_back({fmt::format("\"{}\"", fs::path(name).filename().string()), name});
    else
      throw PlaytestFailure(fmt::format("there is no level {}", name));
  }
  return chosen;
}

// A process for each level, since a process holds one game at a time.
void ProveAll(const EngineOptions& options, const std::vector<std::string>& names, unsigned jobs) {
  std::map<pid_t, std::string> running;
  std::vector<std::string> failed;
  // Blocks until some child ends. Any status but 0 counts as failed, so a child that threw or was
  // killed by a signal is listed as well.
  const auto waitForOne = [&] {
    int status = 0;
    const auto child = running.extract(wait(&status));
    if (child && status != 0) failed.push_back(child.mapped());
  };
  int started = 0;
  for (const Level& level : Chosen(names)) {
    if (running.size() >= jobs) waitForOne();
    ++started;
    // A fork copies unwritten output too, and without this flush the child would print it a second
    // time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw PlaytestFailure("cannot start a process");
    if (child > 0) {
      running[child] = level.name;
      continue;
    }
    // The child must end inside this block, or it would go on with the parent's loop and fork
    // children of its own. `Prove` has returned by the time `std::exit` runs, so its `Trial` has
    // already been destroyed, which `std::exit` itself would not do for locals.
    try {
      Log::SetThreshold(Log::Severity::Warning);
      std::exit(Prove(WithOwnSaves(options, fmt::format("game{}", started)), level) ? EXIT_SUCCESS
                                                                                    : EXIT_FAILURE);
    } catch (const std::exception& error) {
      fmt::print(stderr, "level {}: {}\n", level.name, error.what());
      std::exit(EXIT_FAILURE);
    }
  }
  while (!running.empty()) waitForOne();
  if (!failed.empty())
    throw PlaytestFailure(fmt::format("these levels can be stranded: {}", fmt::join(failed, " ")));
}

}  // namespace

void AddDeadEndCommand(CLI::App& app, const EngineOptions& options) {
  // The parser fills these after this function has returned, so the callback shares their
  // ownership. `options` is held by reference and must outlive the app's parsing.
  // `hardware_concurrency` may give 0, hence the floor of one job.
  const auto names = std::make_shared<std::vector<std::string>>();
  const auto jobs = std::make_shared<unsigned>(std::max(std::thread::hardware_concurrency(), 1u));
  CLI::App* command =
      app.add_subcommand("dead-ends", "Prove that no sequence of orders leaves a level that cannot be won");
  command->add_option("levels", *names, "Level numbers or level files; all levels when none is given");
  command->add_option("--jobs", *jobs, "How many levels at once")->check(CLI::PositiveNumber);
  command->callback([=, &options] { ProveAll(options, *names, *jobs); });
}
