/*
 * Plays, checks and solves levels straight from their source files, for the commands of the
 * playtest tool. The command line fills one Request, and RunEach forks a process for each chosen
 * level. There a Trial loads the source, lays it over the baked data in a temporary folder and
 * runs one job on it. A job fails by throwing, which ends its process with a failure code; RunEach
 * collects these codes and throws once, naming the failed levels, after the last process is done.
 * Only solving and tuning write back to the sources.
 */
#include "playtest/level_commands.h"

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <thread>

#include "data/user_data.h"
#include "guides/guide_files.h"
#include "level/game_manager.h"
#include "level_planner/search.h"
#include "level_source/level_file.h"
#include "objects/base_in_object.h"
#include "platform/scene/random.h"
#include "playtest/curve.h"
#include "playtest/hint_watcher.h"
#include "playtest/lessons.h"
#include "playtest/level_checks.h"
#include "playtest/level_player.h"
#include "playtest/level_survey.h"
#include "progress/award_handler.h"
#include "progress/award_targets.h"

namespace fs = std::filesystem;
using levels::Walkthrough;

namespace {

// Seconds of random orders before the automatic player takes over and has to win.
constexpr float kCarelessSpell = 120;

// All commands share one Request, so these defaults hold for each of them. No numbers means every
// level, and an empty picture folder means no pictures.
struct Request {
  std::vector<int> numbers;
  std::string mode = "normal";
  std::string pictures;
  unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
  int seeds = 5;
  int effort = 1;
  bool keep = false, fresh = false, dry = false, quick = false, tune = false;
};

// What the profile has done towards each award, as members of a JSON object.
std::string AwardCounts() {
  // Only counts above zero are listed, so a fresh profile gives an empty string. The key loses all
  // up to its first underscore; one without an underscore stays whole, because npos + 1 wraps to
  // 0.
  std::vector<std::string> members;
  for (const std::string& key : AwardTargets::GetTargetKeys())
    if (const int count = AwardHandler::I().GetAward(key).Value; count > 0)
      members.push_back(fmt::format(R"("{}": {})", key.substr(key.find('_') + 1), count));
  return fmt::format("{}", fmt::join(members, ", "));
}

// One level, played from its source as that stands now, baked or not.
class Trial {
 public:
  Trial(EngineOptions options, const Request& request, int number)
      : options_(std::move(options)),
        request_(request),
        number_(number),
        source_(levels::Load(LevelSources().at(number))) {
    // Changes this trial's own copy of the options, so the caller's data folders stay as they
    // were.
    LayOverBake(options_, overlay_.path, number, source_);
  }

  void PlayWalkthrough() {
    Player player(options_);
    LevelPlayer level(player, number_, Mode());
    Picture(player, "start");
    const Walkthrough& steps = source_.walkthrough;
    // An odd step goes to the second half: of 7 steps, 3 are taken before the middle picture and 4
    // after it.
    const auto middle = steps.begin() + std::ssize(steps) / 2;
    std::for_each(steps.begin(), middle, [&](const std::string& step) { level.Take(step); });
    Picture(player, "middle");
    level.Follow({middle, steps.end()});
    player.Pass(1);
    Picture(player, "end");
    level.ReachFinishWindow();
    player.Pass(3);
    Picture(player, "finish");
    // Must come before the restart below, since the score, stars and time are read from the
    // running game.
    Report(fmt::format(R"("score": {}, "awards": {{{}}})", GameManager::I().Scores(), AwardCounts()));
    player.ExpectCleanLog();
    // The stars are read back only after the restart, so this proves that they were saved and not
    // merely held in memory.
    player.KillAndRestart();
    const auto saved = UserData::I().GetLevelDump(number_);
    if (!saved || saved->EarnedStars < 3) throw PlaytestFailure("no three stars are saved");
  }

  void PlayTutorial() {
    if (HintWatcher::HintsOf(number_).empty()) return;
    Player player(options_);
    LevelPlayer::Enter(player, number_, Mode(), true);
    LevelPlayer level(player);
    // The watcher gets the list of steps taken, which grows while Follow plays.
    const HintWatcher hints(player, request_.pictures, &level.taken);
    level.Follow(source_.walkthrough);
    hints.ExpectAll();
    if (GameManager::I().StarsByTime() < 3) throw PlaytestFailure("the tutorial costs a star");
  }

  void PlayLesson() {
    if (HintWatcher::HintsOf(number_).empty()) return;
    Player player(options_);
    ::PlayLesson(player, number_, source_, request_.pictures, request_.quick ? Pace::Quick : Pace::Patient);
    Report(fmt::format(R"("pace": "{}")", request_.quick ? "quick" : "patient"));
  }

  // Measures one careful play and holds the star times against it. When tuning, the times are
  // first worked out anew from that play; otherwise those of the source are judged as they stand.
  // The leading :: picks the free function, which shares its name with this method.
  void PlayCarefully() {
    Player player(options_);
    const float careful = ::PlayCarefully(player, number_, source_);
    const int stars = CarefulStars(number_);
    const levels::Times times = request_.tune ? CarefulTimes(source_.times, careful, stars) : source_.times;
    // Saved before the check below, so new times stay in the source even when the check then
    // throws.
    if (request_.tune) levels::SaveTimes(source_.file, times);
    Report(fmt::format(R"("times": [{}, {}, {}, {}])", times.threeStars, times.twoStars, times.oneStar,
                       times.total));
    if (const std::string fault = CurveFault(times, careful, stars); !fault.empty())
      throw PlaytestFailure(fault);
  }

  void PlayBothWays() {
    PlayWalkthrough();
    PlayTutorial();
  }

  void PlayCarelessly() {
    // Each play has its own seed, counted up from the one in the options: seed 10 with 5 plays
    // uses 10 to 14.
    for (uint64_t seed = options_.seed; seed < options_.seed + request_.seeds; ++seed) {
      Player player(options_);
      LevelPlayer level(player, number_);
      RandomStream dice(seed);
      const auto anyOf = [&](const Walkthrough& open) {
        return open.empty() ? "" : open[dice.Range(0, static_cast<int>(open.size()))];
      };
      // The player and the level live outside the try, so the handler can still take a picture and
      // list the steps that led there. With the seed, these tell how to repeat the failure.
      try {
        level.PlayBy(anyOf, kCarelessSpell);
        level.Win();
      } catch (const PlaytestFailure& failure) {
        Picture(player, "stuck");
        throw PlaytestFailure(
            fmt::format("seed {}, after {}\n  {}", seed, fmt::join(level.taken, " "), failure.what()));
      }
      Report(fmt::format(R"("seed": {})", seed));
    }
  }

  // Markets never glow, so it trades only when it has nothing else to do.
  void PlayGreedily() {
    Player player(options_);
    LevelPlayer level(player, number_);
    // Only the last entry is tested for a '+', so such steps have to stand at the end of the list;
    // the ids before them are looked up as objects. After that comes the first object without
    // MultiplyWorkers, then the front of the list if all are idle, or else an empty answer.
    const auto nearest = [&](const Walkthrough& open) -> std::string {
      if (open.empty() || open.back().starts_with('+')) return open.empty() ? "" : open.back();
      const auto glowing = std::ranges::find_if(
          open, [](const std::string& id) { return !LevelPlayer::Find(id)->MultiplyWorkers; });
      return glowing != open.end() ? *glowing : LevelPlayer::AllIdle() ? open.front() : "";
    };
    // Losing is a result here and not a failure: it is only reported.
    const bool won = level.PlayBy(nearest, GameManager::I().LevelTime);
    Report(fmt::format(R"("won": {}, "threeStars": {})", won, source_.times.threeStars));
  }

  // Gets a proven walkthrough, either the stored one or the best that Search finds, and derives
  // the star times from its time in the game. Then it lists the things that the walkthrough leaves
  // alone.
  void Solve() {
    if (request_.keep) {
      Player player(options_);
      LevelPlayer(player, number_).Follow(source_.walkthrough);
      best_ = {true, GameManager::I().PassedTime(), source_.walkthrough};
    } else {
      Search();
    }
    constexpr float kHardModeCut = 7;
    // The spare is a percentage: a win in 200 s with a spare of 10 gives 200 * 1.1 + 7 = 227 s.
    const levels::Times times =
        SolvedTimes(best_.time * (1 + static_cast<float>(source_.spare) / 100) + kHardModeCut);
    if (!request_.dry) levels::SaveSolution(source_.file, times, best_.steps);
    Walkthrough unused;
    // A thing counts as used if it is tapped itself, if its own drop is linked to it and tapped,
    // or if another thing that links to it is tapped. Homes are never listed.
    const auto tapped = [&](const std::string& id) { return std::ranges::count(best_.steps, id) > 0; };
    for (const levels::Thing& thing : source_.things) {
      // A gate is used by way of its key, and a building by way of its goods.
      const bool used = tapped(thing.id) || (thing.link == thing.id + ".drop" && tapped(thing.link)) ||
                        std::ranges::any_of(source_.things, [&](const levels::Thing& other) {
                          return other.link == thing.id && tapped(other.id);
                        });
      if (!used && !thing.IsHome()) unused.push_back(thing.id);
    }
    fmt::print(
        R"({{"level": {}, "objects": {}, "taps": {}, "time": {:.1f}, "threeStars": {}, "untouched": "{}"}})"
        "\n",
        number_, source_.things.size(), best_.steps.size(), best_.time, times.threeStars,
        fmt::join(unused, " "));
    if (request_.dry) fmt::print("walk {}\n", fmt::join(best_.steps, " "));
  }

  void Check() {
    {
      // The inner block closes this game before the next Player starts, since a process holds one
      // game at a time.
      Player player(options_);
      LevelPlayer level(player, number_);
      Picture(player, "start");
      CheckLevelInPlay(player, source_);
      player.ExpectCleanLog();
    }
    Player player(options_);
    CheckNoticesApart(player, number_, source_, [&](std::string_view moment) { Picture(player, moment); });
    player.ExpectCleanLog();
  }

 private:
  int Mode() const { return request_.mode == "hard" ? UserData::kHardMode : UserData::kNormalMode; }

  void Picture(Player& player, std::string_view moment) const {
    if (!request_.pictures.empty())
      player.SavePicture(fs::path(request_.pictures) / fmt::format("level_{:02}_{}.png", number_, moment));
  }

  // The text in `more` follows a comma, so it must hold at least one JSON member. A game that has
  // not ended reports 0 stars.
  void Report(const std::string& more) const {
    const GameManager& game = GameManager::I();
    fmt::print(R"({{"level": {}, "stars": {}, "time": {:.1f}, {}}})"
               "\n",
               number_, game.GameIsEnd ? game.StarsByTime() : 0, game.PassedTime(), more);
    std::fflush(stdout);
  }

  // Plans on a survey of the level, which is quick, then proves the promising plans in the real
  // game. Only a proven win reaches best_.
  void Search() {
    constexpr int kSearches = 3, kTries = 6000;
    planning::Puzzle puzzle;
    {
      Player player(options_);
      LevelPlayer level(player, number_);
      puzzle = SurveyLevel(LevelPlayer::kTapGap);
    }
    std::vector<planning::Solution> found;
    // The seeds of different runs never meet: seed 2 searches with 6, 7 and 8, and seed 3 with 9,
    // 10 and 11.
    for (int search = 0; search < kSearches; ++search)
      found.push_back(planning::Search(puzzle, kTries * request_.effort, options_.seed * kSearches + search));
    // False sorts before true, so the wins come first, the fastest of them in front.
    std::ranges::sort(found, {}, [](const planning::Solution& it) { return std::pair(!it.won, it.time); });
    // Played first, so that a new plan has to beat the stored walkthrough. If it fails, the search
    // simply goes on without it.
    if (!request_.fresh && !source_.walkthrough.empty()) Prove(source_.walkthrough, false);
    for (const planning::Solution& solution : found) {
      Log::Info("the planner expects {:.1f} s", solution.time);
      // The front plan is played if it wins at all. Another must promise a gain of more than 3%:
      // against a proven 100 s it has to expect less than 97 s.
      if (solution.won && (!best_.won || solution.time < best_.time * 0.97f || &solution == &found.front()))
        Prove(solution.steps, true);
    }
    // If the planner did see a win, the trouble lay in playing it, so the last failure in the game
    // is told; otherwise the planner's own obstacles are.
    if (!best_.won)
      throw PlaytestFailure("no win is found: " + (found.front().won ? trouble_ : found.front().obstacles));
  }

  // Plays the steps in the game, and keeps them if they are the best so far. Where they go wrong, the
  // automatic player's way on may be tried in their place.
  void Prove(Walkthrough steps, bool mend) {
    constexpr int kMostMends = 3;
    // Without mending there is a single play, with it up to four: the first and three mended ones.
    for (int round = 0; round <= (mend ? kMostMends : 0); ++round) {
      Player player(options_);
      LevelPlayer level(player, number_);
      try {
        level.Follow(steps);
        const float time = GameManager::I().PassedTime();
        // Keeps the steps really taken, with the time that the game measured and not the one the
        // planner expected.
        if (!best_.won || time < best_.time) best_ = {true, time, level.taken};
        return;
      } catch (const PlaytestFailure& failure) {
        trouble_ = failure.what();
      }
      try {
        if (mend) level.Win();
      } catch (const PlaytestFailure&) {
        return;
      }
      // Now holds the steps that worked and those the automatic player added. They count only once
      // a later round has followed them from the start.
      steps = level.taken;
    }
  }

  TemporaryFolder overlay_;
  EngineOptions options_;
  // Only a reference, so the request must outlive the trial.
  const Request& request_;
  int number_;
  levels::Source source_;
  planning::Solution best_;
  std::string trouble_;
};

// A process for each level, since a process holds one game at a time.
void RunEach(void (Trial::*job)(), const EngineOptions& options, const Request& request) {
  // Unknown numbers are refused before any process starts. The loop below runs over the files, so
  // a number given twice is still played once.
  const auto files = LevelSources();
  for (const int number : request.numbers)
    if (!files.contains(number)) throw PlaytestFailure(fmt::format("there is no level {}", number));
  std::map<pid_t, int> running;
  std::set<int> failed;
  // Blocks until a child ends. Any status but 0 counts as a failure, a crash by a signal too.
  const auto waitForOne = [&] {
    int status = 0;
    const auto child = running.extract(wait(&status));
    if (child && status != 0) failed.insert(child.mapped());
  };
  for (const auto& [number, file] : files) {
    if (!request.numbers.empty() && !std::ranges::count(request.numbers, number)) continue;
    if (running.size() >= request.jobs) waitForOne();
    // Output still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw PlaytestFailure("cannot start a process");
    // The child passes here too, with 0 as its key, but changes only its own copy of the map.
    running[child] = number;
    if (child > 0) continue;
    // The Trial is a temporary, so it is destroyed before std::exit, which does not unwind local
    // objects. Leaving by exit also keeps the child from going on with the loop and forking levels
    // itself.
    try {
      Log::SetThreshold(Log::Severity::Warning);
      (Trial(WithOwnSaves(options, fmt::format("level{:02}", number)), request, number).*job)();
    } catch (const std::exception& error) {
      fmt::print(stderr, "level {}: {}\n", number, error.what());
      std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
  }
  while (!running.empty()) waitForOne();
  if (!failed.empty()) throw PlaytestFailure(fmt::format("these levels failed: {}", fmt::join(failed, " ")));
}

}  // namespace

std::map<int, fs::path> LevelSources() { return levels::FilesIn(HEARTHROAD_LEVEL_SOURCES); }

// Needs at least one data folder, the last of which is taken as the baked one. The overlay must
// exist for as long as the options are used.
void LayOverBake(EngineOptions& options, const fs::path& overlay, int number, const levels::Source& source) {
  const fs::path folder = fmt::format("Levels/Level{:02}", number), baked = options.dataFolders.back();
  fs::create_directories(overlay / folder);
  std::ofstream(overlay / folder / "Level.txt") << levels::LevelFile(source);
  // A level not yet baked borrows the background of level 1, and below it gets an empty guide.
  if (!fs::exists(baked / folder / "LevelBack.jpg"))
    fs::copy(baked / "Levels/Level01/LevelBack.jpg", overlay / folder);
  if (const fs::path guide = GuideFolder(number); !fs::exists(baked / guide)) {
    fs::create_directories(overlay / guide);
    std::ofstream(overlay / guide / "Level.txt") << "{}";
  }
  options.dataFolders.insert(options.dataFolders.begin(), overlay);
}

void CheckLevels(const EngineOptions& options) {
  // The campaign check starts a game in this process, so it comes after all the forking. It is not
  // reached when a level fails.
  RunEach(&Trial::Check, options, {});
  CheckCampaign(options);
}

void ShootLevels(const EngineOptions& options, const fs::path& folder) {
  RunEach(&Trial::Check, options, {.pictures = folder});
}

void AddLevelCommands(CLI::App& app, const EngineOptions& options) {
  // The callbacks hold copies of this pointer, which keeps the request alive after this function
  // returns. The options are held by reference and must live until the command line is parsed.
  const auto request = std::make_shared<Request>();
  const auto add = [&](const char* name, const char* help, void (Trial::*job)()) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option("levels", request->numbers, "All of them when none is given");
    command->add_option("--jobs", request->jobs, "How many levels at once")->check(CLI::PositiveNumber);
    return command->callback([=, &options] { RunEach(job, options, *request); });
  };
  const auto withPictures = [&](CLI::App* command) {
    command->add_option("--pictures", request->pictures, "Where its pictures go; without this it takes none");
    return command;
  };
  withPictures(add("levels", "Win three stars by each level's walkthrough", &Trial::PlayBothWays))
      ->add_option("--mode", request->mode, "The game mode: normal or hard")
      ->check(CLI::IsMember({"normal", "hard"}));
  withPictures(add("hints", "Win each level that has a tutorial, and check its hints", &Trial::PlayTutorial));
  withPictures(add("lessons", "Obey each hint the moment it shows, and win", &Trial::PlayLesson))
      ->add_flag("--quick", request->quick, "Take each step of the walkthrough at once, not only when idle");
  add("curve", "Play each level carefully for the first time, and check that a person earns his stars",
      &Trial::PlayCarefully)
      ->add_flag("--tune", request->tune, "Set the star times that such a try needs");
  withPictures(add("layout", "Check that all of a level can be seen and tapped", &Trial::Check));
  withPictures(
      add("careless", "Give random orders for two minutes, and still finish", &Trial::PlayCarelessly))
      ->add_option("--seeds", request->seeds, "How many plays of each level");
  add("greedy", "Always order the nearest thing that glows, and report the stars", &Trial::PlayGreedily);
  CLI::App* solve =
      add("solve", "Search for a good walkthrough, and write it and the star times into the source",
          &Trial::Solve);
  solve->add_option("--effort", request->effort, "Search this many times as long")
      ->check(CLI::PositiveNumber);
  solve->add_flag("--keep", request->keep, "Keep the walkthrough and only set the times");
  solve->add_flag("--fresh", request->fresh, "Drop the stored walkthrough even if it is faster");
  solve->add_flag("--dry", request->dry, "Print the walkthrough and write nothing");
}
