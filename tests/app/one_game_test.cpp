#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "platform/io/files.h"
#include "support/game_test.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kRefusal = "another game is running on the save folder";

// A real program of the game, started as a desktop starts it, but drawing where no display is needed.
class Program {
 public:
  Program(const fs::path& said, std::vector<std::string> arguments) : said_(said) {
    std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view name(*variable);
      if (!name.starts_with("DISPLAY=") && !name.starts_with("WAYLAND_DISPLAY="))
        environment.emplace_back(name);
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // As from a desktop: no signal is held or ignored.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    const auto pointers = [](std::vector<std::string>& texts) {
      std::vector<char*> all;
      for (std::string& text : texts) all.push_back(text.data());
      all.push_back(nullptr);
      return all;
    };
    const int failed = posix_spawn(&pid_, arguments.front().c_str(), &files, &attributes,
                                   pointers(arguments).data(), pointers(environment).data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) throw std::runtime_error("cannot start " + arguments.front());
  }
  ~Program() {
    if (!status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  static Program Game(const fs::path& said, const fs::path& saves) {
    return Program(said, {HEARTHROAD_GAME_PROGRAM, "--data-dir", HEARTHROAD_DATA_DIR, "--save-dir", saves});
  }

  void Signal(int signal) const { kill(pid_, signal); }
  // Nothing when it is still running after that long.
  std::optional<int> Wait(std::chrono::seconds longest = 60s) {
    for (const auto end = std::chrono::steady_clock::now() + longest; !status_;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
      } else if (std::chrono::steady_clock::now() > end) {
        break;
      } else {
        std::this_thread::sleep_for(20ms);
      }
    }
    return status_;
  }
  std::string Said() const { return Files::ReadFile(said_).value_or(""); }

 private:
  fs::path said_;
  pid_t pid_ = 0;
  std::optional<int> status_;
};

bool Exited(std::optional<int> status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

[[nodiscard]] bool Appears(const fs::path& file, std::chrono::seconds longest = 60s) {
  for (const auto end = std::chrono::steady_clock::now() + longest; !fs::exists(file);) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// The folder and everything in it, with the bytes and the moment of the last change, to the nanosecond.
std::map<fs::path, std::pair<std::string, std::int64_t>> Snapshot(const fs::path& folder) {
  std::map<fs::path, std::pair<std::string, std::int64_t>> all;
  const auto take = [&](const fs::path& path) {
    struct stat about{};
    lstat(path.c_str(), &about);
    all[path] = {Files::ReadFile(path).value_or(""),
                 about.st_mtim.tv_sec * 1'000'000'000 + about.st_mtim.tv_nsec};
  };
  take(folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) take(entry.path());
  return all;
}

class OneGame : public GameTest {
 protected:
  fs::path Said(std::string_view name) const { return folder / fmt::format("{}.txt", name); }
};

// Two games on one folder would each write their whole copy and undo the other's progress, whatever the
// order of their wins, players and quits: so the second never starts.
TEST_F(OneGame, ASecondGameOnTheFolderIsRefusedWritingNothingAndTheFirstPlaysOn) {
  PlayerProfileManager& players = PlayerProfileManager::I();
  players.CreateProfile("Ann");
  players.SetCurrentProfile("Ann");
  players.SaveAll();
  UserData::I().SaveLevelDump(1, 60, true, 3, 900);
  const auto before = Snapshot(options.saveFolder);

  Program game = Program::Game(Said("game"), options.saveFolder);
  Program tool(Said("tool"), {HEARTHROAD_PLAYTEST_PROGRAM, "--save-dir", options.saveFolder, "--data-dir",
                              HEARTHROAD_DATA_DIR, "run", HEARTHROAD_PROFILES_SCRIPT});
  for (Program* second : {&game, &tool}) {
    EXPECT_TRUE(Exited(second->Wait(), 1));
    EXPECT_THAT(second->Said(), testing::HasSubstr(kRefusal));
  }
  EXPECT_TRUE(Snapshot(options.saveFolder) == before);

  // The first plays on, saves and restarts as ever.
  UserData::I().SaveLevelDump(2, 70, true, 2, 800);
  EXPECT_FALSE(Snapshot(options.saveFolder) == before);
  Restart();
  EXPECT_EQ(UserData::I().GetLastLevelPassed(), 3);

  // Once it has ended, the next game starts; it holds the folder even against this process, and a kill
  // leaves nothing that keeps the one after it out.
  run.reset();
  Program next = Program::Game(Said("next"), options.saveFolder);
  ASSERT_TRUE(Appears(options.saveFolder / "preferences.json"));
  EXPECT_THROW(Restart(), Files::FolderInUse);
  next.Signal(SIGKILL);
  EXPECT_TRUE(next.Wait());
  Restart();
  EXPECT_EQ(PlayerProfileManager::I().CurrentProfileName(), "Ann");
  EXPECT_EQ(UserData::I().GetLastLevelPassed(), 3);
  EXPECT_EQ(next.Said(), "");
}

// A closed terminal and a logout too: an orderly end saves what the game holds and returns 0.
TEST_F(OneGame, EveryAskToQuitEndsTheGameInOrder) {
  run.reset();
  for (const int signal : {SIGHUP, SIGQUIT, SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    fs::remove_all(options.saveFolder);
    Program game = Program::Game(Said("game"), options.saveFolder);
    ASSERT_TRUE(Appears(options.saveFolder / "save.settings"));
    game.Signal(signal);
    EXPECT_TRUE(Exited(game.Wait(), 0));
    EXPECT_EQ(game.Said(), "");
  }
}

}  // namespace
