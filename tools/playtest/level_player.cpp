#include "playtest/level_player.h"

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "level/base_character.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/level_task_controller.h"
#include "level/overseer_controller.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/resources_drop_point.h"
#include "platform/input/pointer_dispatcher.h"
#include "shell/transition_manager.h"

namespace {

constexpr float kLongestWait = 120;
constexpr int kFramesPerLook = 6;

LevelBonus* BonusOf(const std::string& step) {
  for (int i = 0; i < LevelBonus::kKinds; ++i) {
    const auto kind = static_cast<LevelBonus::Kind>(i);
    if (step == '+' + LowerCase(EnumName(kind))) return &GameManager::I().Bonus(kind);
  }
  return nullptr;
}

std::string Situation() {
  std::string text = fmt::format("at {:.0f} s; stock:", GameManager::I().PassedTime());
  for (const Resource& entry : GameResourceManager::I().Resources) text += fmt::format(" {} {}", EnumName(entry.Type), entry.Count);
  text += "; tasks:";
  for (const Task& task : LevelTaskController::I().Tasks())
    text += fmt::format(" {} {}/{}", task.Key, task.Value, LevelTaskController::I().TargetOf(task.Key)->Value);
  return fmt::format("{}; open: {}", text, fmt::join(LevelPlayer::OpenSteps(), " "));
}

}  // namespace

LevelPlayer::LevelPlayer(Player& player, int number, int mode) : player_(player) {
  PlayerProfileManager& profiles = PlayerProfileManager::I();
  if (!profiles.GetCurrentProfile()) {
    profiles.CreateProfile("Player");
    profiles.SetCurrentProfile("Player");
  }
  profiles.Settings().SetValue("TutorialsEnabled", false);
  UserData::I().SetGameMode(mode);
  TransitionManager::I().TargetLevel = number;
  player_.GoToScene(TransitionManager::ID_SCENE_GAME);
  const bool built = player_.PassUntil([&] { return !player_.log.errors.empty() || GameManager::I().IsInit(); });
  player_.ExpectCleanLog();
  if (!built) throw PlaytestFailure("the level does not boot");
  player_.Tap("PanelStart/Ok");
  if (!player_.PassUntil([] { return GameManager::I().PanelStartClosed; })) throw PlaytestFailure("the start window stays open");
}

bool LevelPlayer::AllIdle() {
  const GameResourceManager& crew = GameResourceManager::I();
  return CampObject::BusyCharacters() == 0 && (!crew.Jason || crew.Jason->IsIdle()) && (!crew.Vozer || crew.Vozer->IsIdle());
}

bool LevelPlayer::Finished() { return GameManager::I().GameIsEnd; }

BaseInObject* LevelPlayer::Find(const std::string& id) {
  GameManager& game = GameManager::I();
  BaseInObject* placed = game.GetObject(id);
  if (!placed) throw PlaytestFailure(fmt::format("the level has no \"{}\"", id));
  const auto* spot = dynamic_cast<ResourcesDropPoint*>(placed);
  BaseInObject* present = spot ? spot->ResourceObject : game.GetObject(placed->node);
  return Alive(present) ? present : nullptr;
}

std::string LevelPlayer::Hindrance(const std::string& step) {
  if (const LevelBonus* bonus = BonusOf(step)) return bonus->Need && bonus->CanActivate() ? "" : "it is not full";
  BaseInObject* object = Find(step);
  if (!object) return "it is not there";
  switch (OverseerController::I().Judge(object)) {
    case OverseerController::Verdict::Order: return "";
    case OverseerController::Verdict::Cancel: return "it waits in the queue";
    case OverseerController::Verdict::PathBlocked: return "its road is blocked";
    case OverseerController::Verdict::TooDear: return "it costs too much";
    case OverseerController::Verdict::Ignore: break;
  }
  return object->Available ? "it takes no order" : "it is dark or locked";
}

levels::Walkthrough LevelPlayer::OpenSteps() {
  std::multimap<float, std::string> byDistance;
  for (const auto& [id, object] : GameManager::I().ObjectsOnID)
    if (Hindrance(id).empty()) byDistance.emplace(glm::distance(object->node->Position, GameManager::I().campObject()->Position()), id);
  levels::Walkthrough steps;
  for (const auto& [distance, id] : byDistance) steps.push_back(id);
  for (const char* bonus : {"+speed", "+work", "+resource", "+worker"})
    if (Hindrance(bonus).empty()) steps.emplace_back(bonus);
  return steps;
}

void LevelPlayer::Tap(const std::string& step) {
  const LevelBonus* bonus = BonusOf(step);
  const BaseInObject* object = bonus ? nullptr : Find(step);
  if (!bonus && !object) throw PlaytestFailure(fmt::format("\"{}\" is gone", step));
  const auto point = PointerDispatcher::TapPointOf(bonus ? *bonus->bar : object->Object());
  if (!point) throw PlaytestFailure(fmt::format("\"{}\" is covered or out of view", step));
  player_.TapAt(*point);
  taken.push_back(step);
}

void LevelPlayer::Take(const std::string& step) {
  if (!player_.PassUntil([&] { return Finished() || Hindrance(step).empty(); }, kLongestWait))
    throw PlaytestFailure(fmt::format("step {}, \"{}\": {} ({})", taken.size() + 1, step, Hindrance(step), Situation()));
  if (Finished()) return;
  Tap(step);
  player_.Pass(kTapGap);
}

void LevelPlayer::Follow(const levels::Walkthrough& steps) {
  for (const std::string& step : steps) Take(step);
  if (!player_.PassUntil(Finished, kLongestWait)) throw PlaytestFailure(fmt::format("the walkthrough does not win ({})", Situation()));
  player_.ExpectCleanLog();
}

bool LevelPlayer::PlayBy(const std::function<std::string(const levels::Walkthrough&)>& choose, float seconds) {
  for (const double end = Time::Now() + seconds; !Finished() && Time::Now() < end;) {
    const std::string step = OverseerController::I().Queue().empty() ? choose(OpenSteps()) : "";
    if (step.empty())
      player_.Frames(kFramesPerLook);
    else
      Take(step);
  }
  player_.ExpectCleanLog();
  return Finished();
}
