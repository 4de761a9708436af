/*
 * Turns named steps into taps on the running game and waits, in game time, for the moment when
 * each can be taken. Hindrance judges a step by itself, IsDue adds the timing of gates and
 * bonuses, Await passes frames until a condition holds, and TryTake joins them into one tap. The
 * state of the level is read afresh from the game's singletons at each look; between calls a
 * player keeps the steps taken and the pace. Win follows steps as far as they go, then surveys the
 * level as it stands and searches for a new plan. The start window has to be closed before the
 * first step, which both constructors see to.
 */
#include "playtest/level_player.h"

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "level/base_character.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/level_task_controller.h"
#include "level/overseer_controller.h"
#include "level_planner/search.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/production_build_object.h"
#include "objects/buildings/resources_drop_point.h"
#include "objects/gates/button_object.h"
#include "platform/input/pointer_dispatcher.h"
#include "playtest/level_survey.h"
#include "shell/transition_manager.h"

namespace {

// Longer than anything takes to grow, charge or burn down.
constexpr float kLongestLull = 70;
// A patient player who sees nothing happen for this long looks for another way on: a shrine may have gone
// out. Longer than any building takes to make its goods.
constexpr float kPatientLull = 20;
// A lull starts over whenever somebody is busy, so this cap is what ends a wait while the crew
// never rests.
constexpr float kLongestWait = 600;
constexpr Vec2 kBareSpot{-1010, -560};
// The goods of a building have its id with this at the end: "mill.drop" belongs to "mill".
constexpr std::string_view kDropSuffix = ".drop";
constexpr int kFramesPerLook = 3;
// A tap takes frames of its own.
constexpr float kTapTime = 3 * Player::kStep;

// Null means that the step is no bonus, and callers then take it for the id of an object.
LevelBonus* BonusOf(const std::string& step) {
  for (int i = 0; i < LevelBonus::kKinds; ++i) {
    const auto kind = static_cast<LevelBonus::Kind>(i);
    if (step == '+' + LowerCase(EnumName(kind))) return &GameManager::I().Bonus(kind);
  }
  return nullptr;
}

// The first required resource alone decides, so the list must not be empty. The result is null
// when the level has no such hero.
BaseCharacter* HeroOf(const ButtonObject& button) {
  const GameResourceManager& crew = GameResourceManager::I();
  return button.RequiredResources.at(0).Type == Resource::Types::Duduze ? crew.Jason : crew.Vozer;
}

// Seconds from where the hero is now: a road of 300 at a speed of 100 gives 3. An empty path gives
// 0, so this does not tell whether the button can be reached.
float TimeToReach(const BaseCharacter& hero, const ButtonObject& button) {
  float length = 0;
  const Node* last = nullptr;
  for (const Node* node : hero.PathTo(button.node)) {
    // The hop from a portal to its exit takes no walking, so its distance is left out.
    if (last && GameManager::I().PortalExit(last) != node)
      length += glm::distance(last->Position, node->Position);
    last = node;
  }
  return length / hero.Speed();
}

// Both heroes must be free for a gate, and the second is sent so as to arrive with the first.
bool IsTimeFor(const ButtonObject& button) {
  constexpr float kMostLead = 3;
  const BaseCharacter* hero = HeroOf(button);
  for (const ButtonObject* twin : GameManager::I().ButtonObjects) {
    const BaseCharacter* other = HeroOf(*twin);
    if (twin == &button || twin->Gate != button.Gate || !other) continue;
    // The twin has no order yet, so this button would be the first of the two: nothing may wait in
    // the queue, and both heroes must be free.
    if (!OverseerController::I().ObjectInOrder(twin))
      return OverseerController::I().Queue().empty() && hero->IsIdle() && other->IsIdle();
    // If this hero needs 4 s, the other must be less than 7 s from his button before the tap. With
    // 10 s still to go, the step waits.
    return TimeToReach(*other, *twin) < TimeToReach(*hero, button) + kMostLead;
  }
  return true;
}

// A person orders a gate's two buttons one after the other, as one order.
bool IsSecondButton(const std::string& step) {
  // A bonus has to leave before Find, which throws on an id that the level does not have.
  if (BonusOf(step)) return false;
  const auto* button = dynamic_cast<ButtonObject*>(LevelPlayer::Find(step));
  return button && std::ranges::any_of(GameManager::I().ButtonObjects, [&](const ButtonObject* twin) {
           return twin != button && twin->Gate == button->Gate && OverseerController::I().ObjectInOrder(twin);
         });
}

// What a patient player, once all is still, sees that waiting will not bring: goods that nobody is fetching,
// or those of a building whose shrine has gone out.
bool WaitIsVain(const std::string& step) {
  if (BonusOf(step)) return false;
  // Only the price counts as hopeless here. For a blocked road or a dark object the answer is no,
  // and TryTake goes on waiting.
  if (BaseInObject* object = LevelPlayer::Find(step))
    return OverseerController::I().Judge(object) == OverseerController::Verdict::TooDear;
  // Of the things that are absent, only goods can be explained, by way of the building that makes
  // them.
  if (!step.ends_with(kDropSuffix)) return false;
  const auto* building = dynamic_cast<ProductionBuildObject*>(
      LevelPlayer::Find(step.substr(0, step.size() - kDropSuffix.size())));
  return building && building->IsBlock();
}

// A bonus is meant for the orders after it, so it waits for those before it to set out.
bool IsDue(const std::string& step) {
  if (!LevelPlayer::Hindrance(step).empty()) return false;
  if (BonusOf(step)) return OverseerController::I().Queue().empty();
  const auto* button = dynamic_cast<ButtonObject*>(LevelPlayer::Find(step));
  // What is not a button has no twin to wait for, so it is due as soon as nothing hinders it.
  return !button || IsTimeFor(*button);
}

}  // namespace

LevelPlayer::LevelPlayer(Player& player) : player_(player) { CloseStartWindow(); }

LevelPlayer::LevelPlayer(Player& player, int number, int mode) : player_(player) {
  Enter(player, number, mode, false);
  CloseStartWindow();
}

void LevelPlayer::Enter(Player& player, int number, int mode, bool tutorials) {
  PlayerProfileManager& profiles = PlayerProfileManager::I();
  if (!profiles.GetCurrentProfile()) {
    profiles.CreateProfile("Player");
    profiles.SetCurrentProfile("Player");
  }
  profiles.Settings().SetValue("TutorialsEnabled", tutorials);
  UserData::I().SetGameMode(mode);
  // The mode and the number are set before the change of scene, which is what starts the loading.
  TransitionManager::I().TargetLevel = number;
  player.GoToScene(TransitionManager::ID_SCENE_GAME);
}

void LevelPlayer::CloseStartWindow() {
  // An error in the log ends the wait too, so that a broken level fails at once and not after the
  // whole time allowed.
  const bool built = player_.PassUntil([&] {
    return !player_.log.errors.empty() ||
           (TransitionManager::GetIDCurrentScene() == TransitionManager::ID_SCENE_GAME &&
            GameManager::I().IsInit());
  });
  // This comes before the test of `built`, so that a logged error is reported itself and not
  // hidden behind the general message.
  player_.ExpectCleanLog();
  if (!built) throw PlaytestFailure("the level does not boot");
  // A level taken over in the middle of play has no start window left to close.
  if (GameManager::I().PanelStartClosed) return;
  player_.Tap("PanelStart/Ok");
  if (!player_.PassUntil([] { return GameManager::I().PanelStartClosed; }))
    throw PlaytestFailure("the start window stays open");
  constexpr float kHudSlide = 0.6f;
  player_.Pass(kHudSlide);
}

// A hero whom the level does not have counts as idle. Orders in the queue are not looked at, so
// callers who care must ask for them apart.
bool LevelPlayer::AllIdle() {
  const GameResourceManager& crew = GameResourceManager::I();
  return CampObject::BusyCharacters() == 0 && (!crew.Jason || crew.Jason->IsIdle()) &&
         (!crew.Vozer || crew.Vozer->IsIdle());
}

bool LevelPlayer::Finished() { return GameManager::I().GameIsEnd; }

std::string LevelPlayer::Situation() {
  std::string text = fmt::format("at {:.0f} s; stock:", GameManager::I().PassedTime());
  for (const Resource& entry : GameResourceManager::I().Resources)
    text += fmt::format(" {} {}", EnumName(entry.Type), entry.Count);
  text += "; tasks:";
  for (const Task& task : LevelTaskController::I().Tasks())
    text +=
        fmt::format(" {} {}/{}", task.Key, task.Value, LevelTaskController::I().TargetOf(task.Key)->Value);
  return fmt::format("{}; can order: {}", text, fmt::join(OpenSteps(), " "));
}

// The id leads to what the level placed, and its node to what stands there now, since an upgrade
// puts another object in the same place. An unknown id throws, while null means that the thing is
// gone or not there yet.
BaseInObject* LevelPlayer::Find(const std::string& id) {
  GameManager& game = GameManager::I();
  BaseInObject* placed = game.GetObject(id);
  if (!placed) throw PlaytestFailure(fmt::format("the level has no \"{}\"", id));
  const auto* spot = dynamic_cast<ResourcesDropPoint*>(placed);
  BaseInObject* present = spot ? spot->ResourceObject : game.GetObject(placed->node);
  return Alive(present) ? present : nullptr;
}

// The texts end up in failure messages; the code itself tests only whether they are empty. An
// unknown id throws, as in Find.
std::string LevelPlayer::Hindrance(const std::string& step) {
  if (const LevelBonus* bonus = BonusOf(step))
    return bonus->Need && bonus->CanActivate() ? "" : "it is not full";
  BaseInObject* object = Find(step);
  if (!object) return "it is not there";
  // A heap in flight takes taps, but a person waits for it to land, and it may be behind its building.
  const auto* heap = dynamic_cast<const NormalResourceObject*>(object);
  if (heap && heap->IsArrivingFromBuild) return "it is still in the air";
  switch (OverseerController::I().Judge(object)) {
    case OverseerController::Verdict::Order:
      return "";
    case OverseerController::Verdict::Cancel:
      return "it waits in the queue";
    case OverseerController::Verdict::PathBlocked:
      return "its road is blocked";
    case OverseerController::Verdict::TooDear:
      return "it costs too much";
    case OverseerController::Verdict::Ignore:
      break;
  }
  // Only Ignore gets this far. It says nothing of the cause, so Available tells a dark or locked
  // object from one that simply takes no order.
  return object->Available ? "it takes no order" : "it is dark or locked";
}

levels::Walkthrough LevelPlayer::OpenSteps() {
  // A multimap, since two objects may be equally far from the camp and a map would lose one of
  // them.
  std::multimap<float, std::string> byDistance;
  for (const auto& [id, object] : GameManager::I().ObjectsOnID)
    if (Hindrance(id).empty())
      byDistance.emplace(glm::distance(object->node->Position, GameManager::I().campObject()->Position()),
                         id);
  levels::Walkthrough steps;
  for (const auto& [distance, id] : byDistance) steps.push_back(id);
  // These must be the lower-case names of LevelBonus::Kind. BonusOf would not know another one,
  // and Find would then throw on it.
  for (const char* bonus : {"+speed", "+work", "+resource", "+worker"})
    if (Hindrance(bonus).empty()) steps.emplace_back(bonus);
  return steps;
}

void LevelPlayer::AwaitLull(const std::function<bool()>& calm, const std::function<bool()>& enough) {
  constexpr float kGrace = 3, kLongest = 120;
  float idle = 0;
  for (float waited = 0; waited < kLongest && idle < kGrace && !Finished(); waited += Player::kStep) {
    if (enough && enough()) return;
    const bool still = AllIdle() && OverseerController::I().Queue().empty() && (!calm || calm());
    // Any stir sets the count back: after 2.9 quiet seconds, one busy frame means another 3 s of
    // waiting.
    idle = still ? idle + Player::kStep : 0;
    player_.Frames();
  }
}

void LevelPlayer::Begin() {
  if (!GameManager::I().GameStarted) player_.TapAt(kBareSpot);
}

void LevelPlayer::Tap(const std::string& step) {
  const LevelBonus* bonus = BonusOf(step);
  const BaseInObject* object = bonus ? nullptr : Find(step);
  if (!bonus && !object) throw PlaytestFailure(fmt::format("\"{}\" is gone", step));
  const auto point = PointerDispatcher::TapPointOf(bonus ? *bonus->bar : object->Object());
  if (!point) throw PlaytestFailure(fmt::format("\"{}\" is covered or out of view", step));
  player_.TapAt(*point);
  // Noted whether or not the tap had an effect. Take counts from this list: after four taps, a
  // failure names step 5.
  taken.push_back(step);
}

// The condition is tried before time passes, so one that already holds costs nothing. Orders in
// the queue do not break a lull, so a wait also ends when an order is stuck while the crew stands
// idle.
bool LevelPlayer::Await(const std::function<bool()>& condition) {
  constexpr float kLook = kFramesPerLook * Player::kStep;
  const float longestLull = pace == Pace::Patient ? kPatientLull : kLongestLull;
  for (float waited = 0, lull = 0; waited < kLongestWait && lull < longestLull; waited += kLook) {
    if (condition()) return true;
    player_.Frames(kFramesPerLook);
    lull = AllIdle() ? lull + kLook : 0;
  }
  return false;
}

bool LevelPlayer::TryTake(const std::string& step) {
  // Nothing grows or charges before the first tap.
  if (!IsDue(step)) Begin();
  // The second button of a gate must follow while the first hero is still on his way. Waiting for
  // a lull would let the first order run out before it.
  if (pace == Pace::Patient && !IsSecondButton(step)) {
    AwaitLull();
    // Spares the patient player the further wait in Await when the lull has already shown that it
    // would bring nothing.
    if (!IsDue(step) && WaitIsVain(step)) return false;
  }
  if (!Await([&] { return Finished() || IsDue(step); })) return false;
  // A won level counts as success without a tap, so the rest of a walkthrough runs through.
  if (Finished()) return true;
  Tap(step);
  // The tap has used up part of the gap already, so steps come kTapGap apart. Win hands the same
  // gap to the survey, so that plans reckon with this rhythm.
  player_.Pass(kTapGap - kTapTime);
  return true;
}

void LevelPlayer::Take(const std::string& step) {
  if (TryTake(step)) return;
  // Empty when the step itself is possible but IsDue held it back, as when a bonus waits for the
  // queue to clear.
  const std::string why = Hindrance(step);
  throw PlaytestFailure(fmt::format("step {}, \"{}\": {} ({})", taken.size() + 1, step,
                                    why.empty() ? "an earlier order never sets out" : why, Situation()));
}

void LevelPlayer::Follow(const levels::Walkthrough& steps) {
  for (const std::string& step : steps) Take(step);
  if (!Await(Finished)) throw PlaytestFailure(fmt::format("the walkthrough does not win ({})", Situation()));
  player_.ExpectCleanLog();
}

bool LevelPlayer::FollowWhilePossible(const levels::Walkthrough& steps) {
  // Stops at the first step that cannot be taken and drops the rest, which may build on it.
  const bool gaveUp = !std::ranges::all_of(steps, [&](const std::string& step) { return TryTake(step); });
  // An order for more workers than there now are would hold up all others.
  const auto& queue = OverseerController::I().Queue();
  // Ends when the level is won or all is done. If the wait gives up while orders are left, the
  // first of them is taken to be stuck.
  while (!Await([&] { return Finished() || (AllIdle() && queue.empty()); }) && !queue.empty()) {
    const size_t waiting = queue.size();
    // A tap on an object that waits in the queue cancels its order, which lets the ones behind it
    // move up.
    if (const auto point = PointerDispatcher::TapPointOf(queue.front()->Object())) player_.TapAt(*point);
    // If the tap removed nothing, another round would do no better, and the loop would go on
    // without end.
    if (queue.size() == waiting)
      throw PlaytestFailure(fmt::format("an order never sets out ({})", Situation()));
  }
  // A key may still be in flight, and a stranded worker on his way. A patient player who gave up on a step
  // looks for another way at once.
  constexpr float kAftermath = 12;
  if (gaveUp && pace == Pace::Patient) return Finished();
  return player_.PassUntil(Finished, kAftermath);
}

void LevelPlayer::Win(levels::Walkthrough steps) {
  // A patient player makes a plan at each lull.
  const int kMostPlans = pace == Pace::Patient ? 40 : 8;
  constexpr std::array kEfforts = {300, 3000, 20000};
  // Without steps the first round only waits for what is going on to end, and then the planning
  // starts. Each plan begins from the level as the last one left it, so nothing already done is
  // lost.
  for (int plans = 0; !FollowWhilePossible(steps); ++plans) {
    // A quick player fails here once eight plans have been followed in vain, not counting the
    // steps he was given.
    if (plans == kMostPlans) throw PlaytestFailure(fmt::format("no plan works out ({})", Situation()));
    planning::Puzzle puzzle = SurveyLevel(kTapGap);
    // Bonuses and bargains only make a plan less certain.
    puzzle.bars = {};
    std::ranges::for_each(puzzle.sites, [](planning::Site& site) {
      if (site.kind == planning::Site::Kind::Fair) site.kind = planning::Site::Kind::Shrine;
    });
    planning::Solution found;
    // The cheap search goes first, and the longer ones run only if it finds no win.
    for (const int tries : kEfforts)
      if (!found.won) found = planning::Search(puzzle, tries, plans);
    if (!found.won)
      throw PlaytestFailure(fmt::format("dead end {}\n  from there, {}", Situation(), found.obstacles));
    steps = found.steps;
  }
  player_.ExpectCleanLog();
}

// `choose` may get an empty list. What it returns is tapped without another check, so Tap throws
// if that is gone or covered.
bool LevelPlayer::PlayBy(const std::function<std::string(const levels::Walkthrough&)>& choose,
                         float seconds) {
  constexpr float kGlance = 0.2f;
  // The time is looked at between steps, so play may run over by one gap.
  for (const double end = Time::Now() + seconds; !Finished() && Time::Now() < end;) {
    const std::string step = OverseerController::I().Queue().empty() ? choose(OpenSteps()) : "";
    if (!step.empty()) Tap(step);
    player_.Pass(step.empty() ? kGlance : kTapGap - kTapTime);
  }
  player_.ExpectCleanLog();
  return Finished();
}

void LevelPlayer::ReachFinishWindow() {
  const auto shown = [](const char* name) { return !Player::FindAll(name).empty(); };
  // Several award windows may come one after another. The loop ends when the finish window shows,
  // or when neither comes in time, and then Reach has the last word.
  while (player_.PassUntil([&] { return shown("PanelFinish") || shown("PanelGameAward"); }) &&
         !shown("PanelFinish")) {
    player_.Tap("PanelGameAward/Ok");
    // Gives the closed window time to go, or the next look could find it again and tap it twice.
    player_.Pass(1);
  }
  player_.Reach("PanelFinish/Continue");
}
