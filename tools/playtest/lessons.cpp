#include "playtest/lessons.h"

#include "foundation/strings.h"
#include "foundation/windows/window_manager.h"
#include "level/game_manager.h"
#include "level/level_bonus.h"
#include "level/overseer_controller.h"
#include "objects/base_in_object.h"
#include "platform/gfx/stage.h"
#include "platform/input/pointer_dispatcher.h"
#include "playtest/hint_watcher.h"
#include "playtest/level_player.h"
#include "shell/dialogs/dialogs.h"
#include "tutorial/base_tutorial.h"
#include "tutorial/tutorial_manager.h"

namespace {

using Verdict = OverseerController::Verdict;

// Hints that show the way, the tasks or what is to come, and ask for no tap.
const std::set<std::string, std::less<>> kShowsOnly = {"hint_4_4", "hint_6_1", "hint_10_1", "hint_10_4",
                                                       "hint_18_1"};

// Hints whose step ends when the heroes stand on both plates together, as the tests of the tutorials check.
const std::set<std::string, std::less<>> kEndWithThePlates = {"hint_3_2", "hint_9_1"};
// Hints that ask for things to be cleared, not only ordered.
const std::set<std::string, std::less<>> kAskForClearing = {"hint_1_4"};

// A careful first try of each of the first levels earns three stars.
constexpr int kFirstLevels = 3;

// An arrow over an empty spot waits for what is to land there.
constexpr float kArrowReach = 120;

// Reads each hint as it appears and at once taps what it points at, between the steps of whoever else plays.
class Newcomer {
 public:
  Newcomer(Player& player, LevelPlayer& level, Pace pace) : player_(player), level_(level), pace_(pace) {}

  // Called after every frame. A hint that comes while the taps of another are made waits for them.
  void Look() {
    const auto& panel = ZMT_WindowManager::I().Panel<PanelHint>();
    const std::string key = panel.Object().IsActive() ? panel.Key() : "";
    if (key != std::exchange(shown_, key) && !key.empty()) waiting_.push_back(key);
    LookForArrowsOverOrders();
    LookForHintsThatStay();
    if (tapping_) return;
    tapping_ = true;
    while (!waiting_.empty()) {
      const std::string next = waiting_.front();
      waiting_.erase(waiting_.begin());
      Obey(next);
    }
    tapping_ = false;
  }

  // The walkthrough's steps that the hints have taken already.
  bool TakenByHint(const std::string& step) {
    const auto found = std::ranges::find(takenByHints_, step);
    if (found == takenByHints_.end()) return false;
    takenByHints_.erase(found);
    return true;
  }

  // A patient newcomer acts on his own only when nothing is going on, and no hint has come for a while. A
  // quick one takes the step as soon as it can be taken, unless a hint has had him take it already.
  void WaitUntilItMustAct(const std::string& step) {
    level_.AwaitLull([&] { return waiting_.empty(); },
                     [&] {
                       return pace_ == Pace::Quick && (LevelPlayer::Hindrance(step).empty() ||
                                                       std::ranges::count(takenByHints_, step) > 0);
                     });
  }

  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  void Obey(const std::string& key) {
    if (kShowsOnly.contains(key)) return;
    for (BaseInObject* target : HintWatcher::Targets(kArrowReach)) TapObject(key, target);
    for (const SceneObject* arrow : TutorialManager::I().ArrowsUI())
      if (Alive(arrow) && arrow->IsActive()) TapBar(*arrow);
  }

  // A person taps an arrow that still bobs over what he ordered, and so takes the order back.
  void LookForArrowsOverOrders() {
    for (const SceneObject* arrow : TutorialManager::I().Arrows()) {
      if (!Alive(arrow) || !arrow->IsActive() || !arrow->Find("Pointer")->IsActive()) continue;
      const BaseInObject* target = HintWatcher::TargetOf(*arrow, kArrowReach);
      if (!target || !OverseerController::I().TapTakesBack(target)) continue;
      const std::string fault =
          fmt::format("an arrow of {} stays over {}, which waits in the queue", shown_, IdOf(target));
      if (std::ranges::count(faults_, fault) == 0) Fault(fault);
    }
  }

  // A hint goes once what it asks for is done: the taps given, though the workers may be busy elsewhere.
  void LookForHintsThatStay() {
    constexpr float kMoment = 0.5f;
    if (shown_ != std::exchange(askedBy_, shown_)) {
      asked_.clear();
      doneFor_ = 0;
    }
    if (shown_.empty() || kShowsOnly.contains(shown_) || kEndWithThePlates.contains(shown_)) return;
    for (BaseInObject* target : HintWatcher::Targets(kArrowReach))
      if (std::ranges::count(asked_, target) == 0) asked_.push_back(target);
    const bool clearing = kAskForClearing.contains(shown_);
    const bool done = !asked_.empty() && std::ranges::all_of(asked_, [&](const BaseInObject* target) {
      return clearing ? !Alive(target) : BaseTutorial::AlreadyOrdered(target);
    });
    doneFor_ = done ? doneFor_ + Player::kStep : 0;
    if (doneFor_ > kMoment && doneFor_ - Player::kStep <= kMoment)
      Fault(fmt::format("{} stays after all it asks for is {}", shown_, clearing ? "cleared" : "ordered"));
  }

  void TapObject(const std::string& key, BaseInObject* target) {
    // A built portal, or the spot where a harvest is still to land, takes no order: the hint only shows it.
    if (!target->CanBeUsed() && !Ordered(target)) return;
    const std::string id = IdOf(target);
    // What was ordered before may be ordered again once its work is done: a shrine whose fire went out.
    const Verdict verdict = OverseerController::I().Judge(target);
    if (Ordered(target) || (std::ranges::count(level_.taken, id) > 0 && verdict != Verdict::Order))
      return Fault(fmt::format("{} comes after {} was ordered", key, id));
    switch (verdict) {
      case Verdict::Order:
        break;
      case Verdict::PathBlocked:
        return Fault(fmt::format("{} asks for {}, whose way is blocked", key, id));
      case Verdict::TooDear:
        return Fault(fmt::format("{} asks for {}, which costs too much", key, id));
      default:
        return Fault(fmt::format("{} asks for {}, which {}", key, id,
                                 target->Available ? "takes no order now" : "is dark or locked"));
    }
    const auto point = PointerDispatcher::TapPointOf(target->Object());
    if (!point) return Fault(fmt::format("{} asks for {}, which is covered or out of view", key, id));
    player_.TapAt(*point);
    if (!Ordered(target) && Alive(target))
      return Fault(fmt::format("{} asks for {}, which refuses", key, id));
    takenByHints_.push_back(id);
    player_.Pass(LevelPlayer::kTapGap);
  }

  // A bar arrow stands over the bar it means.
  void TapBar(const SceneObject& arrow) {
    std::string nearest;
    float distance = std::numeric_limits<float>::max();
    for (int i = 0; i < LevelBonus::kKinds; ++i) {
      const auto kind = static_cast<LevelBonus::Kind>(i);
      const LevelBonus& bonus = GameManager::I().Bonus(kind);
      if (!bonus.Need || !bonus.bar) continue;
      const float apart = glm::distance(Stage::ToScreen(arrow).origin, Stage::ToScreen(*bonus.bar).origin);
      if (apart < distance) std::tie(nearest, distance) = std::pair('+' + LowerCase(EnumName(kind)), apart);
    }
    if (nearest.empty() || !LevelPlayer::Hindrance(nearest).empty()) return;
    level_.Tap(nearest);
    level_.taken.pop_back();
    takenByHints_.push_back(nearest);
    player_.Pass(LevelPlayer::kTapGap);
  }

  static bool Ordered(const BaseInObject* target) { return OverseerController::I().ObjectInOrder(target); }

  static std::string IdOf(const BaseInObject* target) {
    for (const auto& [id, object] : GameManager::I().ObjectsOnID)
      if (LevelPlayer::Find(id) == target) return id;
    return target->Object().Name();
  }

  void Fault(std::string fault) { faults_.push_back(std::move(fault)); }

  Player& player_;
  LevelPlayer& level_;
  Pace pace_;
  std::string shown_, askedBy_;
  // What the open hint has pointed at, and how long all of it has been done.
  std::vector<const BaseInObject*> asked_;
  float doneFor_ = 0;
  bool tapping_ = false;
  std::vector<std::string> waiting_, takenByHints_, faults_;
};

}  // namespace

void PlayLesson(Player& player, int number, const levels::Source& source,
                const std::filesystem::path& pictureFolder, Pace pace) {
  if (HintWatcher::HintsOf(number).empty()) return;
  LevelPlayer::Enter(player, number, 0, true);
  LevelPlayer level(player);
  const HintWatcher hints(player, pictureFolder, pace == Pace::Quick ? &level.taken : nullptr);
  Newcomer newcomer(player, level, pace);
  const auto watch = player.afterFrame;
  player.afterFrame = [&] {
    watch();
    newcomer.Look();
  };
  // The first tap launches the tutorial. A patient newcomer, who tries the level carefully for the first
  // time, takes a step of the walkthrough only once all is still, a quick one the moment he can. The hints
  // may take steps of the walkthrough while it is followed; where it goes wrong, the automatic player finds a
  // way on.
  level.Begin();
  for (const std::string& step : source.walkthrough) {
    if (newcomer.TakenByHint(step)) continue;
    newcomer.WaitUntilItMustAct(step);
    if (!newcomer.TakenByHint(step) && !level.TryTake(step) && !newcomer.TakenByHint(step)) break;
  }
  level.Win();
  player.afterFrame = watch;
  if (!newcomer.Faults().empty())
    throw PlaytestFailure(fmt::format("{}", fmt::join(newcomer.Faults(), "; ")));
  hints.ExpectAll();
  const GameManager& game = GameManager::I();
  if (number <= kFirstLevels && game.StarsByTime() < 3)
    throw PlaytestFailure(
        fmt::format("a careful first try earns {} stars in {:.0f} s", game.StarsByTime(), game.PassedTime()));
}
