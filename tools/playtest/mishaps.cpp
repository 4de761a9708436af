/*
 * Puts the game through three kinds of trouble: being killed while it saves, a disk that refuses
 * writes, and damaged data files. Kills and damaged data run the game in forked children, so that
 * its death is only a wait status to the parent; the disk faults are set on this very process and
 * have to be lifted again. A check that fails throws PlaytestFailure, which in a child becomes a
 * message and a failing exit status.
 */
#include "playtest/mishaps.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "playtest/level_player.h"
#include "shell/project_settings.h"
#include "shell/transition_manager.h"

namespace fs = std::filesystem;

namespace {

// Runs `job` in a process of its own, which succeeds unless the job throws. No game may be running in this
// one.
pid_t Spawn(const std::function<void()>& job) {
  // Output still buffered would be copied into the child and appear twice, since both processes
  // flush their copy in the end.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw PlaytestFailure("cannot start a process");
  if (child > 0) return child;
  try {
    job();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    std::exit(EXIT_FAILURE);
  }
  // The child must not return from here, or it would carry on with the caller's loop as a second
  // parent. Exiting flushes its output but leaves the caller's local objects undestroyed, so their
  // clean-up happens in the parent alone.
  std::exit(EXIT_SUCCESS);
}

// Waits for the child to end and gives the raw wait status, not the exit code. It is 0 only for a
// successful exit; a failing exit and a death by signal both give something else, and WIFSIGNALED
// tells them apart.
int StatusOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// Kills.

constexpr const char* kRound = "round";

// Writes the round's number into the profile, the settings and the preferences.
void SaveRound(int round) {
  UserData::I().SetEarnedStars(round);
  PlayerProfileManager::I().Settings().SetValue(kRound, round);
  PlayerProfileManager::I().SaveSettings();
  Preferences::I().SetInt(kRound, round);
}

// Gives the last round that was saved whole before the kill.
int KillWhileSaving(const EngineOptions& options, int round, std::chrono::microseconds delay) {
  // The child sends each round's number through the pipe after saving it whole, and the parent
  // keeps the last one it reads. Given 5, the child saves and reports 6, then 7; if it is killed
  // during 8, the result is 7. The child counts in its own copy of `round`, so the pipe is the
  // only way the number comes back.
  int ends[2];
  if (pipe(ends) != 0) throw PlaytestFailure("cannot make a pipe");
  const pid_t child = Spawn([&] {
    const Player player(options);
    PlayerProfileManager::I().CreateProfile("Player");
    PlayerProfileManager::I().SetCurrentProfile("Player");
    do {
      SaveRound(++round);
    } while (write(ends[1], &round, sizeof round) > 0);
  });
  // Reading ends only when no process holds the writing end open. With this copy left open, the
  // draining loop below would wait forever after the child's death.
  close(ends[1]);
  const auto hear = [&] { return read(ends[0], &round, sizeof round) > 0; };
  // The first report shows that start-up is over and one round is saved whole. Only then does the
  // delay begin, so the kill falls among the saves and not into the loading.
  const bool began = hear();
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  // Numbers sent before the kill stay in the pipe, so the loop after this still finds them and
  // ends with the newest.
  const int status = StatusOf(child);
  while (hear()) continue;
  close(ends[0]);
  // A child that had already ended by itself is not changed by the kill, and its status then shows
  // an exit instead of a signal.
  if (!began || !WIFSIGNALED(status)) throw PlaytestFailure("the game stopped saving by itself");
  return round;
}

void RunKills(EngineOptions options, int count) {
  constexpr int kLongestDelay = 8000;
  const TemporaryFolder saves;
  // All rounds share one folder, so each game starts from what the last kill left behind.
  if (options.saveFolder.empty()) options.saveFolder = saves.path;
  RandomStream random(options.seed);
  int round = 0, halfWritten = 0;
  for (int i = 0; i < count; ++i) {
    round = KillWhileSaving(options, round, std::chrono::microseconds(random.Range(0, kLongestDelay)));
    const auto drafts = [&] {
      return std::ranges::count_if(fs::recursive_directory_iterator(options.saveFolder),
                                   [](const fs::path& file) { return file.extension() == ".new"; });
    };
    // Counted before a new game starts, because a draft still lying there shows that the kill
    // struck in the middle of a write. Once the game has started, the same count must be zero.
    halfWritten += drafts() > 0;
    Player player(options);
    if (drafts() > 0)
      throw PlaytestFailure(fmt::format("after round {} the drafts of the kill are left", round));
    for (const int found : {UserData::I().GetEarnedStars(), Preferences::I().GetInt(kRound),
                            PlayerProfileManager::I().Settings().GetValue<int>(kRound)}) {
      // Each store may be one round ahead of the last report, as the kill can come after its write
      // but before the number is sent. With 7 reported, one file may hold 7 and another 8, but 6
      // would be a lost save and 9 is impossible.
      if (found != round && found != round + 1)
        throw PlaytestFailure(fmt::format("after round {} a file holds round {}", round, found));
    }
    player.ExpectCleanLog();
    // Skips the number that the unfinished round may have left in some files. After 7 the next
    // child begins with 9, so a leftover 8 cannot pass for a fresh save.
    ++round;
  }
  fmt::print("{{\"kills\": {}, \"while_writing\": {}}}\n", count, halfWritten);
}

// Faulty disks.

// Lets a write begin and then refuses the rest, as a disk does that runs full.
void SetDiskFull(const fs::path&, bool full) {
  constexpr rlim_t kRoomLeft = 10;
  // Going over the file size limit raises SIGXFSZ, which would end the process; with the signal
  // ignored, the write fails with an error instead. The limit holds for every file this process
  // writes, not just the saves. Only the soft limit is changed, so it can be raised again without
  // special rights.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = full ? kRoomLeft : limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

void SetReadOnly(const fs::path& saves, bool readOnly) {
  // Without write permission on a folder, no file in it can be created, renamed or removed, while
  // the files keep their own permissions. Both folders must exist already, since fs::permissions
  // throws for a missing path.
  const auto change = readOnly ? fs::perm_options::remove : fs::perm_options::add;
  for (const fs::path& folder : {saves, saves / "Profiles"})
    fs::permissions(folder, fs::perms::owner_write, change);
  // Root would write all the same.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
  syscall(SYS_capget, &header, rights);
  // The right is dropped from the effective set but stays in the permitted one, which is what
  // allows the second call to take it back. For an ordinary user the permitted set normally lacks
  // it, and nothing changes.
  rights[0].effective = rights[0].permitted & ~(readOnly ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0);
  syscall(SYS_capset, &header, rights);
}

std::map<fs::path, std::optional<std::string>> ContentsOf(const fs::path& folder) {
  // Folders are listed along with files, so comparing two of these maps also reveals anything
  // added or removed, such as a leftover draft.
  std::map<fs::path, std::optional<std::string>> contents;
  for (const fs::path& file : fs::recursive_directory_iterator(folder))
    contents[file] = Files::ReadFile(file);
  return contents;
}

using SetFault = void (*)(const fs::path&, bool);

// Where the notice of failed saves has been seen at rest, with a picture of it in each scene.
class NoticeWatch {
 public:
  NoticeWatch(Player& player, const fs::path& saves, SetFault setFault, fs::path pictures)
      : player_(player), saves_(saves), setFault_(setFault), pictures_(std::move(pictures)) {
    kind_ = setFault == SetDiskFull ? "full-disk" : "read-only";
    // The hook holds a pointer to this object. That is why it cannot be copied, why the destructor
    // clears the hook, and why it must be destroyed before the player.
    player.afterFrame = [this] { Look(); };
  }
  ~NoticeWatch() { player_.afterFrame = nullptr; }
  NoticeWatch(const NoticeWatch&) = delete;
  NoticeWatch& operator=(const NoticeWatch&) = delete;

  void Expect(const std::string& scene) const {
    if (!seenIn_.contains(scene))
      throw PlaytestFailure(fmt::format("the failed saves are never told in the scene {}", scene));
  }

 private:
  void Look() {
    // A scene counts once its fade-in is over.
    constexpr double kSettled = 1.5;
    const std::string scene = Scenes::I().CurrentName();
    // The scene's clock is kept up to date before any early return, so it measures from the
    // scene's first frame and not from the banner's.
    if (scene != scene_) sceneSince_ = Time::RealNow();
    scene_ = scene;
    const std::vector<SceneObject*> banners = Player::FindAll("SaveNotice/Banner");
    if (banners.empty() || banners[0]->Require<CanvasGroup>().alpha < 1) return;
    if (Time::RealNow() - sceneSince_ < kSettled) return;
    if (!seenIn_.insert(scene).second || pictures_.empty()) return;
    // The picture must not meet the fault.
    setFault_(saves_, false);
    player_.SavePicture(pictures_ / fmt::format("{}-{}.png", kind_, scene));
    setFault_(saves_, true);
  }

  Player& player_;
  fs::path saves_;
  SetFault setFault_;
  fs::path pictures_;
  std::string kind_;
  std::set<std::string> seenIn_;
  std::string scene_;
  double sceneSince_ = 0;
};

void PlayOnFaultyDisk(EngineOptions options, SetFault setFault, const fs::path& pictures) {
  constexpr const char* kNotSaved = "cannot write";
  options.saveFolder.clear();
  Player player(options);
  const fs::path saves = player.options.saveFolder;
  // A level has no language menu of its own.
  if (!options.language.empty())
    Preferences::I().SetText(ProjectSettings::SavedLanguageKey, options.language);
  LevelPlayer level(player, 1);
  // Everything is written out while the disk still works, so that the snapshot is a full set of
  // files to compare with.
  PlayerProfileManager::I().SaveAll();
  const auto before = ContentsOf(saves);

  player.toleratedError = kNotSaved;
  setFault(saves, true);
  NoticeWatch notice(player, saves, setFault, pictures);
  try {
    level.Win();
    level.ReachFinishWindow();
    TransitionManager::I().LoadMap();
    if (!player.PassUntil(
            [] { return TransitionManager::GetIDCurrentScene() == TransitionManager::ID_SCENE_MAP; }))
      throw PlaytestFailure("the level cannot be left");
    player.Pass(3);
  } catch (...) {
    // The fault belongs to the process, not to the player, and would otherwise outlast this
    // function and hinder whatever runs next.
    setFault(saves, false);
    throw;
  }
  setFault(saves, false);
  if (!player.log.Saw(kNotSaved)) throw PlaytestFailure("the log does not tell of the failed saves");
  notice.Expect("Game");
  notice.Expect("Map");
  // A refused save must leave the previous file whole and no draft beside it.
  if (ContentsOf(saves) != before) throw PlaytestFailure("the old files have changed");

  // The next save of anything takes the win along.
  UserData::I().SetGameMode(UserData::kHardMode);
  if (!player.PassUntil([] { return Player::FindAll("SaveNotice/Banner").empty(); }, 1))
    throw PlaytestFailure("the notice stays after a save has worked");
  player.KillAndRestart();
  // A win in level 1 is expected to read as 2 here. The kill before it makes sure that the value
  // comes from the disk and not from memory.
  if (UserData::I().GetLastLevelPassed() != 2)
    throw PlaytestFailure("the win is lost, though the disk works again");
  player.ExpectCleanLog();
}

void RunDiskFaults(const EngineOptions& options, const fs::path& pictures) {
  PlayOnFaultyDisk(options, SetDiskFull, pictures);
  PlayOnFaultyDisk(options, SetReadOnly, pictures);
}

// Damaged data.

// One file of each kind that the tour below needs.
constexpr const char* kSamples[] = {"Scenes/00_splash.json",
                                    "Scenes/12_level.json",
                                    "Templates/Objects/food02.json",
                                    "Templates/services.json",
                                    "Animations/characters/crew.json",
                                    "Configs/Actions.csv",
                                    "Localization_en/localization.csv",
                                    "Localization_en/logo.png",
                                    "Levels/Level01/Level.txt",
                                    "Levels/Level01/LevelBack.jpg",
                                    "Pictures/index.json",
                                    "Pictures/objects-0.png",
                                    "Fonts/Bold.ttf",
                                    "Music/music_game_01.ogg",
                                    "Sfx/buttonclick.ogg",
                                    "Guide/Level01/Level.txt",
                                    "Guide/Level01/Page01.jpg",
                                    "Guide/Level01/Walkthrough.mp4",
                                    "Splash/splashes.txt",
                                    "Splash/ember.jpg",
                                    "addresses.json",
                                    "settings.txt",
                                    "icon.png"};

enum class Damage { Missing, Empty, Truncated, Garbled };

// Damage that leaves a lawful file or none where none is needed. It must only do no harm.
bool MayGoUnnoticed(const fs::path& file, Damage damage) {
  // For example, a walkthrough film may be missing or cut short without a report, but an empty or
  // garbled one must be reported. Music may only be cut short, and a sound effect gets no such
  // leave.
  const bool optional = file == "addresses.json" || file.extension() == ".mp4";
  const bool usableInPart =
      *file.begin() == "Music" || file.extension() == ".csv" || file.extension() == ".mp4";
  // Lines that name no setting are passed over.
  const bool settingsInPart =
      file == "settings.txt" && (damage == Damage::Truncated || damage == Damage::Garbled);
  return settingsInPart || (optional && damage == Damage::Missing) ||
         (usableInPart && damage == Damage::Truncated);
}

// Whether a line of the log names the file: by its path, with or without its extension; as a template, by
// its name in quotes; as a scene, by its number.
bool Names(std::string_view line, const fs::path& file) {
  const std::string stem = file.stem().string();
  // The number is read from the front of the name, so "12_level" is looked for as "scene 12". The
  // folder is tested first because std::stoi throws on names that do not begin with a number.
  const bool scene = *file.begin() == "Scenes" &&
                     line.find(fmt::format("scene {}", std::stoi(stem))) != std::string_view::npos;
  return scene || line.find((file.parent_path() / stem).string()) != std::string_view::npos ||
         (*file.begin() == "Templates" && line.find('"' + stem + '"') != std::string_view::npos);
}

void LayOutDamaged(const fs::path& data, const fs::path& copy, const fs::path& file, Damage damage) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
    const fs::path link = copy / entry.path().lexically_relative(data);
    fs::create_directories(link.parent_path());
    // The target is made absolute because a relative one would be resolved from the link's own
    // folder.
    if (entry.is_regular_file()) fs::create_symlink(fs::absolute(entry), link);
  }
  const std::optional<std::string> bytes = Files::ReadFile(data / file);
  if (!bytes) throw PlaytestFailure(fmt::format("the game data has no {}", file.string()));
  // The link has to go before the damaged file is written, or the stream would follow it and
  // overwrite the real game data.
  fs::remove(copy / file);
  if (damage == Damage::Missing) return;
  // Of a file of 101 bytes, Truncated keeps the first 50, and Garbled changes those 50 and appends
  // the other 51 unchanged, so its length stays the same.
  std::string damaged = bytes->substr(0, damage == Damage::Empty ? 0 : bytes->size() / 2);
  if (damage == Damage::Garbled) {
    // The first half turns to noise, and the rest stays.
    constexpr char kNoise = 0x5a;
    for (char& byte : damaged) byte ^= kNoise;
    damaged += bytes->substr(damaged.size());
  }
  std::ofstream(copy / file, std::ios::binary) << damaged;
}

// Starts up, waits for the menu, plays the first level for a moment and reads its guide, as far as the data
// allows. Gives what the game reports: its errors and its missing sounds.
std::vector<std::string> Tour(const EngineOptions& options, const fs::path& pictures) {
  constexpr const char* kNoSound = "Sound not found.";
  // Created before the player, so that errors during start-up are recorded too.
  const Log::Recorder log;
  std::vector<std::string> reports;
  try {
    Player player(options);
    player.readsLabels = false;
    player.Running().LoadFirstScene();
    constexpr float kLongestSplash = 10;
    (void)player.PassUntil([] { return Scenes::I().CurrentIndex() == TransitionManager::ID_SCENE_MENU; },
                           kLongestSplash);
    // Once the menu has come in, its pictures are all drawn.
    player.Pass(1);
    player.SavePicture(pictures / "menu.png");
    LevelPlayer::Enter(player, 1, UserData::kNormalMode, false);
    player.Tap("PanelStart/Ok");
    player.Pass(1);
    player.Tap("food02");
    player.Pass(2);
    player.Tap("GuideButton");
    player.Pass(1);
    player.SavePicture(pictures / "guide.png");
    player.Tap("Watch");
    player.realTime = true;
    constexpr float kLongestOpening = 10;
    const auto settled = [&] { return !log.errors.empty() || !Player::FindAll("Invitation").empty(); };
    if (!player.PassUntil(settled, kLongestOpening)) throw PlaytestFailure("the film does not open");
  } catch (const PlaytestFailure&) {  // NOLINT(bugprone-empty-catch)
    // The tour ends where the game offers no way on.
  } catch (const std::exception& error) {
    // The game's own main() prints this and ends.
    reports.emplace_back(error.what());
  }
  // Logged errors go in front of the text of an exception, and missing sounds come last, so the
  // first report is the earliest logged error if there is one.
  reports.insert(reports.begin(), log.errors.begin(), log.errors.end());
  std::ranges::copy_if(log.messages, std::back_inserter(reports),
                       [&](const std::string& line) { return line.starts_with(kNoSound); });
  return reports;
}

void RunDamagedData(const EngineOptions& given, bool brief) {
  constexpr unsigned kLongestTour = 120;
  int failures = 0;
  for (const fs::path file : kSamples) {
    for (const Damage damage : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Garbled}) {
      if (brief && damage != Damage::Truncated) continue;
      const TemporaryFolder scratch;
      EngineOptions options = given;
      options.dataFolders = {scratch.path / "data"};
      options.saveFolder = scratch.path / "saves";
      options.screen = EngineOptions::Screen::Offscreen;
      options.sound = EngineOptions::Sound::Recorded;
      LayOutDamaged(given.dataFolders.back(), options.dataFolders[0], file, damage);
      // The line is left open for the child to finish with its verdict. Spawn flushes it before
      // forking, which keeps the two parts in order.
      fmt::print("{} {}: ", file.string(), LowerCase(EnumName(damage)));
      const int status = StatusOf(Spawn([&] {
        // A tour that hangs is killed by SIGALRM after this many seconds, and the parent reports
        // it as a death by signal.
        alarm(kLongestTour);
        const std::vector<std::string> reports = Tour(options, scratch.path);
        const auto named =
            std::ranges::find_if(reports, [&](const std::string& line) { return Names(line, file); });
        // A report that names the file passes, whatever the damage. Reports that all fail to name
        // it are a failure even where silence would have been allowed.
        if (named != reports.end()) return fmt::print("{}\n", *named);
        if (!reports.empty()) throw PlaytestFailure("FAILED: the file goes unnamed in " + reports.front());
        if (!MayGoUnnoticed(file, damage)) throw PlaytestFailure("FAILED: nothing is reported");
        fmt::print("no harm\n");
      }));
      if (WIFSIGNALED(status)) fmt::print("FAILED: {}\n", strsignal(WTERMSIG(status)));
      // Failures are only counted here, so one bad case does not keep the remaining ones from
      // running.
      failures += status != 0;
    }
  }
  if (failures > 0) throw PlaytestFailure(fmt::format("{} cases failed", failures));
}

}  // namespace

void AddMishapCommands(CLI::App& app, const EngineOptions& options) {
  // The callbacks run after this function has returned, so they share ownership of the values that
  // the parser fills in. The options are held by reference instead and must outlive the parse.
  const auto count = std::make_shared<int>(1000);
  CLI::App* kills = app.add_subcommand("kills", "Kill the game while it saves, and load what is left");
  kills->add_option("--count", *count, "How many kills")->check(CLI::PositiveNumber);
  kills->callback([=, &options] { RunKills(options, *count); });
  const auto pictures = std::make_shared<fs::path>();
  CLI::App* faults = app.add_subcommand("disk-faults", "Play on a full disk and in a read-only save folder");
  faults->add_option("--pictures", *pictures,
                     "Where the pictures of the notice go; without this it takes none");
  faults->callback([=, &options] { RunDiskFaults(options, *pictures); });
  CLI::App* damaged = app.add_subcommand(
      "damaged-data", "Play with each kind of data file missing, empty, cut short and garbled");
  const CLI::Option* brief = damaged->add_flag("--brief")->description("Only cut short");
  damaged->callback([=, &options] { RunDamagedData(options, brief->count() > 0); });
}
