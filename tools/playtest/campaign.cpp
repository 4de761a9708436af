// A new player's whole evening, by taps alone.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "data/level/level_parser.h"
#include "data/user_data.h"
#include "meta/map/map_manager.h"
#include "platform/gfx/stage.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/scene/scenes.h"
#include "playtest/commands.h"
#include "playtest/level_commands.h"
#include "playtest/level_player.h"
#include "progress/award_handler.h"
#include "progress/award_targets.h"
#include "shell/transition_manager.h"

namespace {

constexpr int kLastMainLevel = 50, kLastLevel = 60, kComics = 7;
constexpr int kMostReplays = 20;
constexpr int kMostTaps = 400;  // Between two stops; the longest comics takes far fewer.
constexpr float kGlance = 0.4f;
constexpr float kMapSettling = 2.5f;  // Its fade, its sliding controls and its one-time windows.
// A drag along this line starts on open sea, wherever the map stands.
constexpr float kDragHeight = 580, kLongestDrag = 800;

// A count for each award, by its key.
using Counts = std::map<std::string, int>;

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

long HeldMegabytes() {
  long pages = 0, resident = 0;
  if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// What each award lacks for its last tier; negative once that is passed.
Counts Lacking() {
  Counts lacking;
  for (const std::string& key : AwardTargets::GetTargetKeys())
    lacking[key] = AwardTargets::GetTargets(key).back() - AwardHandler::I().GetAward(key).Value;
  return lacking;
}

int Scene() { return TransitionManager::GetIDCurrentScene(); }
bool OnAMap() {
  return Scene() == TransitionManager::ID_SCENE_MAP || Scene() == TransitionManager::ID_SCENE_MAP_EXTRA;
}

class Campaign {
 public:
  explicit Campaign(const EngineOptions& options) : player_(options) {}

  void Run() {
    player_.Running().LoadFirstScene();
    ReadOnUntil([] { return Scene() == TransitionManager::ID_SCENE_MENU; });
    player_.Pass(kMapSettling);
    player_.Tap("Signs/Play");
    ArriveOnMap();

    int played = 0;
    while (played < kLastLevel && LevelParser::Exists(played + 1)) {
      Play(++played);
      if (played == 10) {
        peakAfterTen_ = PeakMegabytes();
        heldAfterTen_ = HeldMegabytes();
      }
    }
    const long peakAtEnd = PeakMegabytes();
    const long heldAtEnd = HeldMegabytes();
    const int replays = played == kLastLevel ? Collect() : 0;
    player_.Tap("Trophies");
    ReadOnUntil([] { return Scene() == TransitionManager::ID_SCENE_TROPHIES; });
    player_.ExpectCleanLog();

    int read = 0;
    for (int number = 1; number <= kComics; ++number) read += UserData::I().GetComicsReadStatus(number);
    const bool collector = AwardHandler::I().AllAwardsUnlocked();
    fmt::print(
        R"({{"levels": {}, "comics": {}, "replays": {}, "collector": {}, "peak_mb_level_10": {}, "peak_mb_last_level": {}, )"
        R"("held_mb_level_10": {}, "held_mb_last_level": {}}})"
        "\n",
        played, read, replays, collector, peakAfterTen_, peakAtEnd, heldAfterTen_, heldAtEnd);
    if (played == kLastLevel && !collector)
      throw PlaytestFailure("the collector's trophy is out of reach:" + LackingInWords());
  }

 private:
  bool TapIfInReach(const std::string& path) {
    for (const SceneObject* object : Player::FindAll(path)) {
      if (const std::optional<Vec2> point = PointerDispatcher::TapPointOf(*object)) {
        player_.TapAt(*point);
        return true;
      }
    }
    return false;
  }

  // Reads every line of the comics that come in between.
  void ReadOnUntil(const std::function<bool()>& arrived) {
    for (int taps = 0; !player_.PassUntil(arrived, kGlance); ++taps) {
      if (taps == kMostTaps) throw PlaytestFailure("stuck in the scene " + Scenes::I().CurrentName());
      TapIfInReach("Reader/Next");
    }
  }

  void ArriveOnMap() {
    ReadOnUntil(OnAMap);
    do {
      player_.Pass(kMapSettling);
    } while (TapIfInReach("PanelGameMode/Normal") || TapIfInReach("Windows/Close"));
  }

  // Drags the map until the object is in the middle, or as near as it gets, and taps it.
  void TapOnMap(const std::string& path) {
    const std::vector<SceneObject*> found = Player::FindAll(path);
    if (found.empty()) throw PlaytestFailure(path + " is not on the map");
    const auto offCentre = [&] { return (Stage::ToScreen(*found.front()) * Vec2(0)).x; };
    for (float before = 0; std::abs(offCentre() - before) > 1;) {
      before = offCentre();
      player_.Drag({0, kDragHeight}, {std::clamp(-before, -kLongestDrag, kLongestDrag), kDragHeight});
    }
    player_.Tap(path);
  }

  void GoToMapOf(int level) {
    const bool bonus = level > kLastMainLevel;
    if (MapManager::I().isExtra == bonus) return;
    bonus ? TapOnMap("BonusCampaign") : player_.Tap("Back");
    ReadOnUntil([] { return !OnAMap(); });
    ArriveOnMap();
  }

  void Play(int number) try {
    GoToMapOf(number);
    Counts gains = Lacking();
    TapOnMap(fmt::format("Pin{}/Disc", number));
    ReadOnUntil([] { return Scene() == TransitionManager::ID_SCENE_GAME; });
    LevelPlayer level(player_);
    // Pictures are loaded when first drawn, and the peak memory should include them.
    player_.Running().Draw();
    level.Win(levels::Load(LevelSources().at(number)).walkthrough);
    level.ReachFinishWindow();
    player_.Tap("PanelFinish/Continue");
    ArriveOnMap();
    player_.Running().Draw();
    player_.ExpectCleanLog();
    for (const auto& [key, lacking] : Lacking()) gains[key] -= lacking;
    gains_[number] = gains;
  } catch (const PlaytestFailure& failure) {
    throw PlaytestFailure(fmt::format("level {}: {}", number, failure.what()));
  }

  // The level whose last play, had it come again, would make up most of what is lacking; 0 when none helps.
  int BestReplay() const {
    int best = 0;
    float most = 0;
    for (const auto& [number, gains] : gains_) {
      float share = 0;
      for (const auto& [key, lacking] : Lacking()) {
        if (lacking > 0) share += std::min(1.0f, static_cast<float>(gains.at(key)) / lacking);
      }
      if (share > most) std::tie(best, most) = std::pair(number, share);
    }
    return best;
  }

  // Gives the number of replays.
  int Collect() {
    int replays = 0;
    for (; replays < kMostReplays && BestReplay() != 0; ++replays) Play(BestReplay());
    return replays;
  }

  static std::string LackingInWords() {
    std::string words;
    for (const auto& [key, lacking] : Lacking()) {
      if (lacking > 0) words += fmt::format(" {} lacks {};", key, lacking);
    }
    return words;
  }

  Player player_;
  std::map<int, Counts> gains_;
  long peakAfterTen_ = 0, heldAfterTen_ = 0;
};

}  // namespace

void PlayCampaign(const EngineOptions& options) {
  Log::SetThreshold(Log::Severity::Warning);
  EngineOptions drawn = options;
  drawn.screen = EngineOptions::Screen::Offscreen;
  Campaign(drawn).Run();
}
