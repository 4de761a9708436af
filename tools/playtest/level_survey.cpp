/*
 * Reads the level as it stands now into a puzzle that the planner can search without the game.
 * Each object id becomes a site, and sites refer to each other by index, so all are listed before
 * the first is described. Goals come earlier still, because jobs point to them by index. The homes
 * of the crew are added last, and only then are the roads between all sites measured. What later
 * upgrades and stages cost is read from short-lived inactive copies of their templates.
 */
#include "playtest/level_survey.h"

#include "data/config_manager.h"
#include "level/base_character.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/level_task_controller.h"
#include "level/paths/astar_algorithm.h"
#include "objects/buildings/build_object_controller.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/portal_object.h"
#include "objects/buildings/production_build_object.h"
#include "objects/buildings/resources_drop_point.h"
#include "objects/buildings/torch_object.h"
#include "objects/creatures/traps.h"
#include "objects/gates/button_object.h"
#include "objects/gates/key_object.h"
#include "objects/gates/switch_object.h"
#include "objects/resources/groupped_resource_object.h"
#include "objects/resources/obstacles.h"
#include "objects/trade/altar_object.h"
#include "objects/trade/credence_object.h"
#include "objects/trade/market_place_object.h"

using namespace planning;
using Kind = Site::Kind;

namespace {

// A new object takes no order at first.
constexpr float kSettlingTime = 1.05f;
// Stands in for the duration in the config when a hero presses a button.
constexpr float kButtonTime = 0.5f;

// The order here is the index of a good, and kGoodNames is read with the same index, so the two
// must agree. Workers and heroes in the list are left out; CrewOf counts those.
Goods GoodsOf(const ResourceList& list) {
  using enum Resource::Types;
  Goods goods;
  std::ranges::transform(std::array{Food, Wood, Stone, Gold, Gem}, goods.begin(), [&](Resource::Types type) {
    return GameResourceManager::GetCountResource(type, list);
  });
  return goods;
}

// A cost lists people along with goods, and this picks out the people. Duduze is the resource that
// stands for Jason, as in HeroOf.
std::array<int, kTrades> CrewOf(const ResourceList& cost) {
  using enum Resource::Types;
  const auto count = [&](Resource::Types type) { return GameResourceManager::GetCountResource(type, cost); };
  return {count(Worker), count(Duduze), count(Vozer)};
}

// Calls `look` with an inactive copy of an object template, if there is one.
template <class T, class Look>
void Sample(const std::string& name, Look look) {
  const Template source = Template::Find(name);
  // `look` is not called then, so whatever it was to fill in keeps its earlier value.
  if (!source) return;
  SceneObject& sample = source.InstantiateInactive();
  look(sample.Require<T>());
  // The copy is gone after this, so `look` must take values from it and keep no reference.
  sample.Destroy();
}

float RoadLength(Node* from, Node* to) {
  const NodePath path = AstarAlgorithm::CalculatePath(from, to);
  // No road gives kNever, while a road from a node to itself is 0 long. Hops through portals add
  // nothing: 100 to a portal and 50 from its exit make 150.
  float length = path.empty() ? kNever : 0;
  for (size_t i = 1; i < path.size(); ++i)
    if (GameManager::I().PortalExit(path[i - 1]) != path[i])
      length += glm::distance(path[i - 1]->Position, path[i]->Position);
  return length;
}

float WalkingSpeed() {
  float speed = 0;
  Sample<BaseCharacter>("characters/worker", [&](const BaseCharacter& worker) { speed = worker.Speed(); });
  return speed;
}

class Surveyor {
 public:
  Puzzle Run() {
    ListGoals();
    // An id keeps its site even if its object is gone by now. The site then has no jobs and is
    // only a place on the map.
    for (const auto& [id, placed] : game_.ObjectsOnID) AddSite(id, placed->node);
    for (int site = 0, count = static_cast<int>(nodes_.size()); site < count; ++site) {
      // Looks up what stands on the node now, since an upgraded building is no longer the object
      // that was placed.
      BaseInObject* object = game_.GetObject(nodes_[site]);
      if (Alive(object)) Describe(puzzle_.sites[site], *object);
    }
    // Adds sites, so it must come before the distances. It comes after the loop above, so that the
    // home of a hero is not described a second time as a building.
    ListCrew();
    // One row for each starting site: among 30 sites, the road from site 2 to site 5 is entry 65.
    for (Node* from : nodes_)
      for (Node* to : nodes_) puzzle_.distances.push_back(RoadLength(from, to));
    for (int kind = 0; kind < kBars; ++kind) {
      const LevelBonus& bonus = game_.Bonus(static_cast<LevelBonus::Kind>(kind));
      // The last value is the charge so far. A bonus that cannot be used yet counts as empty, even
      // if it is nearly full.
      puzzle_.bars[kind] = {bonus.Need, bonus.Cooldown(), bonus.Duration(),
                            bonus.CanActivate() ? bonus.Cooldown() : 0};
    }
    return puzzle_;
  }

 private:
  int AddSite(const std::string& id, Node* node) {
    // Both lists must grow together, because an index into one is used for the other.
    nodes_.push_back(node);
    puzzle_.sites.push_back({.id = id, .open = node->IsFree});
    return static_cast<int>(nodes_.size()) - 1;
  }

  int SiteOf(const BaseInObject* object) const {
    // The first match wins. A hero's home may be listed twice, and its building comes before the
    // entry for the hero.
    return object ? static_cast<int>(std::ranges::find(nodes_, object->node) - nodes_.begin()) : kNone;
  }

  template <class T, class Test>
  std::vector<int> SitesOf(Test test) const {
    std::vector<int> sites;
    // Goes by what stands on the sites now, so a button or market that is gone is not found.
    for (int site = 0; site < std::ssize(nodes_); ++site)
      if (T* object = dynamic_cast<T*>(game_.GetObject(nodes_[site])); Alive(object) && test(*object))
        sites.push_back(site);
    return sites;
  }

  void ListGoals() {
    const LevelTaskController& tasks = LevelTaskController::I();
    for (const Task& task : tasks.Tasks()) {
      if (tasks.IsCompleted(task.Key)) continue;
      Goal goal{task.Key, tasks.TargetOf(task.Key)->Value};
      // Gems are left out, so a goal for gems is counted down like any other task.
      for (int good = 0; good < kGoods; ++good)
        if (task.Key == fmt::format("act_take_{}", kGoodNames[good]) && task.Key != "act_take_gem")
          goal.good = good;
      // A goal in goods keeps its full target, as the stock is handed over separately. Others lose
      // what is done: 5 with 2 done leaves 3.
      if (goal.good == kNone) goal.left -= task.Value;
      puzzle_.goals.push_back(goal);
    }
  }

  void ListCrew() {
    const GameResourceManager& crew = GameResourceManager::I();
    puzzle_.stock = GoodsOf(crew.Resources);
    // Additional characters do not count as the camp's own: a maximum of 5 with 1 additional gives
    // 4.
    puzzle_.workers = game_.campObject()->MaxCharacters() - crew.AdditionalCharacters;
    // The speed is read while the bonus may be running. Halving it then gives the plain pace,
    // which still holds when the bonus ends: 200 becomes 100.
    puzzle_.speed = WalkingSpeed() / (game_.SpeedBonusActive() ? 2 : 1);
    puzzle_.homes[kWorker] = SiteOf(game_.campObject());
    if (crew.Jason) puzzle_.homes[kJason] = AddSite("jason", crew.Jason->HomeObject()->node);
    if (crew.Vozer) puzzle_.homes[kVozer] = AddSite("vozer", crew.Vozer->HomeObject()->node);
    // Each stranded worker gets a site of his own at the last node he passed. These sites share
    // one id, so only the index tells them apart.
    for (const BaseCharacter* worker : crew.BlockedCharacters)
      puzzle_.sites[AddSite("worker", worker->LastPassedNode)].kind = Kind::Stranded;
  }

  Job JobOf(const std::string& row, const std::string& task) const {
    // A row that the config lacks gives an empty action in place of a failure.
    const PlayerAction action = ConfigManager::I().GetPlayerAction(row).value_or(PlayerAction());
    Job job{.cost = GoodsOf(action.NeedResources),
            .crew = CrewOf(action.NeedResources),
            .seconds = action.Duration};
    if (action.GetResources) job.gain = GoodsOf({*action.GetResources});
    // The row gives the price and `task` the goal it counts for, and the two may differ. A task
    // that is no open goal leaves the job without one.
    const auto goal = std::ranges::find(puzzle_.goals, task, &Goal::key);
    if (goal != puzzle_.goals.end()) job.goal = static_cast<int>(goal - puzzle_.goals.begin());
    return job;
  }

  void Describe(Site& site, BaseInObject& object) const {
    // In a level without torches everything counts as lit.
    site.lit = object.Available || !game_.AnyTorchExist || game_.TorchExistInPosition(object.Position());
    // The first class that fits settles the description, and plain work is tried last.
    if (auto* building = dynamic_cast<BuildObject*>(&object)) return DescribeBuilding(site, *building);
    if (auto* drop = dynamic_cast<ResourcesDropPoint*>(&object)) return DescribeDrop(site, *drop);
    if (auto* renewable = dynamic_cast<RenewableObject*>(&object)) return DescribeRenewable(site, *renewable);
    if (auto* shrine = dynamic_cast<CredenceObject*>(&object)) return DescribeShrine(site, *shrine);
    if (dynamic_cast<MarketPlaceObject*>(&object)) {
      site.kind = Kind::Market;
      site.jobs.push_back(JobOf(object.KeyAction, ""));
      site.jobs.back().shrine = SiteOf(game_.GetCredenceObject(CredenceKind::Market));
    } else if (!site.open && object.Clickable && object.CanBeUsed() && object.CountCharacters() > 0) {
      // Only things that stand in the way, take clicks and need somebody to work them get here.
      // The rest stay sites without jobs.
      DescribeWork(site, object);
    }
  }

  // What is worked once, or once for each stage.
  void DescribeWork(Site& site, BaseInObject& object) const {
    site.opens = {SiteOf(&object)};
    if (auto* staged = dynamic_cast<ReusableResourceObject*>(&object)) return AddStages(site, *staged);
    Job& job = site.jobs.emplace_back(JobOf(object.KeyAction, object.KeyAction));
    if (dynamic_cast<TrapObject*>(&object)) site.kind = Kind::Trap;
    if (auto* key = dynamic_cast<KeyObject*>(&object)) site.opens.push_back(SiteOf(key->Gate));
    // Replaces the list, so a lever opens its bridge but not its own place.
    if (auto* lever = dynamic_cast<SwitchObject*>(&object)) site.opens = {SiteOf(lever->Bridge)};
    // The members of a group give way together, so working one opens the places of all.
    if (auto* member = dynamic_cast<GrouppedResourceObject*>(&object))
      site.opens = site.group = SitesOf<GrouppedResourceObject>(
          [&](const auto& other) { return other.GroupName == member->GroupName; });
    if (auto* button = dynamic_cast<ButtonObject*>(&object)) {
      const auto twins = SitesOf<ButtonObject>(
          [&](const ButtonObject& other) { return &other != button && other.Gate == button->Gate; });
      // With no twin left there is nobody to press with, and without jobs the planner cannot send
      // a hero here.
      if (twins.empty()) return site.jobs.clear();
      site.kind = Kind::Button;
      site.partner = twins.front();
      site.opens.insert(site.opens.end(), {site.partner, SiteOf(button->Gate)});
      // The crew comes from the button itself and not from the config row, since it decides which
      // hero has to come.
      job.crew = CrewOf(button->RequiredResources);
      job.seconds = kButtonTime;
    }
  }

  void AddStages(Site& site, const ReusableResourceObject& stage) const {
    site.jobs.emplace_back(JobOf(stage.RowKey(), stage.KeyAction)).pause = kSettlingTime;
    // Each stage names the next, and the chain ends where no template has that name. Jobs are thus
    // listed in the order they must be done.
    Sample<ReusableResourceObject>("Objects/" + stage.NextTemplateName(),
                                   [&](const auto& next) { AddStages(site, next); });
  }

  void DescribeBuilding(Site& site, BuildObject& building) const {
    auto* torch = dynamic_cast<TorchObject*>(&building);
    auto* producer = dynamic_cast<ProductionBuildObject*>(&building);
    const bool passage = torch || dynamic_cast<PassageBuilding*>(&building);
    // A torch or passage has one step, from unbuilt to built, whatever its highest upgrade is.
    const int top = torch ? 1 : passage ? std::min(building.MaxUpgrade(), 1) : building.MaxUpgrade();
    // Starts from the present level: a building at 1 of 3 gets two jobs, 1 to 2 and 2 to 3.
    for (int level = building.Upgrade; level < top; ++level) {
      Sample<BuildObject>("Objects/" + building.TemplateName(level), [&](const BuildObject& step) {
        // The template of the present level holds the price of the next one, while the goal is
        // named after the level reached. A gain in the config row is dropped.
        site.jobs.emplace_back(JobOf(step.KeyAction, step.TaskKey(level + 1))).gain = {};
      });
      Job& job = site.jobs.back();
      job.pause = kSettlingTime;
      if (!producer) continue;
      // The first building of a producer does not depend on its shrine; upgrades after that do.
      if (level > 0) job.shrine = SiteOf(game_.GetCredenceObject(producer->GetCredenceType()));
      // What is made and how fast depends on the level reached, so this looks one template further
      // than the price.
      Sample<ProductionBuildObject>("Objects/" + building.TemplateName(level + 1),
                                    [&](const ProductionBuildObject& next) {
                                      job.makes = GoodsOf(next.DropResources);
                                      job.period = next.ProductionDuration();
                                    });
    }
    if (producer) site.partner = SiteOf(producer->DropPoint);
    if (dynamic_cast<CampObject*>(&building)) site.kind = Kind::Camp;
    if (passage) site.opens = {SiteOf(&building)};
    if (const Node* exit = game_.PortalExit(building.node))
      site.opens.push_back(SiteOf(game_.GetObject(exit)));
    if (torch)
      site.lights = SitesOf<BaseInObject>([&](const BaseInObject& other) {
        // Measured from the torch in a straight line, without regard to roads.
        return glm::distance(other.Position(), torch->Position()) <= torch->RadiusActivate();
      });
  }

  void DescribeDrop(Site& site, const ResourcesDropPoint& drop) const {
    for (const ProductionBuildObject* producer : game_.ProductionBuilds()) {
      if (producer->DropPoint != &drop) continue;
      const Goods makes = GoodsOf(producer->DropResources);
      // The main good names the config row: amounts of 0, 3, 0, 1, 0 give index 1. The first wins
      // a tie.
      const auto good = std::ranges::max_element(makes) - makes.begin();
      site.kind = Kind::Drop;
      site.shrine = SiteOf(game_.GetCredenceObject(producer->GetCredenceType()));
      site.jobs = {JobOf(fmt::format("act_take_{}01", kGoodNames[good]), "")};
      site.jobs[0].pause = kSettlingTime;
      // Nothing is made before the building stands. What it will make is in the jobs of the
      // building's own site.
      if (producer->Upgrade == 0) continue;
      site.makes = makes;
      site.period = producer->ProductionDuration();
      // How far the next load has come is not known here, so a whole period is counted: 10 s gives
      // a wait of 11.05.
      if (drop.IsEmpty())
        site.wait = site.period + kSettlingTime;
      else
        site.jobs[0].gain = GoodsOf(drop.ResourceObject->Resources);
    }
  }

  void DescribeRenewable(Site& site, const RenewableObject& object) const {
    site.kind = dynamic_cast<const AltarObject*>(&object) ? Kind::Altar : Kind::Bush;
    // Setting up is a job of its own that comes first and yields nothing.
    if (!object.IsSetUp()) site.jobs.emplace_back(JobOf(object.SetUpKey(), object.SetUpKey())).gain = {};
    site.jobs.push_back(JobOf(object.KeyAction, object.KeyAction));
    for (Job& job : site.jobs) job.pause = object.FillDuration();
    // The time already spent on filling is not counted, so the wait may turn out shorter than
    // planned.
    if (!object.CanBeUsed()) site.wait = object.FillDuration();
  }

  // One that burns is taken to be cold, since it may go out at any moment.
  void DescribeShrine(Site& site, const CredenceObject& shrine) const {
    site.kind = shrine.CredenceType == CredenceKind::MarketTemporarily   ? Kind::Fair
                : shrine.CredenceType == CredenceKind::MarketPermanently ? Kind::Guild
                                                                         : Kind::Shrine;
    // The planner's clock is not exact, so it must not count on the last moments of the fire.
    constexpr float kEmbers = 2;
    // A fire of 30 s counts as 28.
    site.jobs.emplace_back(JobOf(shrine.KeyAction, shrine.KeyAction)).pause = shrine.DurationFire() - kEmbers;
    site.markets = SitesOf<MarketPlaceObject>([&](const MarketPlaceObject& market) {
      // A shrine knows its markets by how their object names begin.
      return market.Object().Name().starts_with(shrine.MarketPermanentBonus);
    });
  }

  GameManager& game_ = GameManager::I();
  Puzzle puzzle_;
  NodePath nodes_;
};

}  // namespace

// The gap is the player's and not the level's, so it is added afterwards. Each survey needs a new
// Surveyor, since its lists only grow.
Puzzle SurveyLevel(float tapGap) {
  Puzzle puzzle = Surveyor().Run();
  puzzle.tapGap = tapGap;
  return puzzle;
}
