// How GameManager builds a level from its record, and spawns objects later on.

#include "data/level/level.h"
#include "level/game_manager.h"
#include "level/groupped_resource_objects_system.h"
#include "level/level_task_controller.h"
#include "level/overseer_controller.h"
#include "level/paths/astar_algorithm.h"
#include "objects/buildings/build_object_controller.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/port_object.h"
#include "objects/buildings/portal_object.h"
#include "objects/buildings/production_build_object.h"
#include "objects/buildings/torch_object.h"
#include "objects/character_home_object.h"
#include "objects/gates/button_object.h"
#include "objects/gates/key_object.h"
#include "objects/gates/switch_object.h"
#include "objects/trade/credence_object.h"
#include "progress/game_bonuses_manager.h"

namespace {

// The first levels teach how to upgrade the camp, so the booster leaves theirs alone.
constexpr int kLastLevelWithSmallCamp = 3;

// Being [[noreturn]], it lets callers go on as if the check had passed, with no other branch to
// write.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
  throw DataError(fmt::format(format, std::forward<Args>(args)...));
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

Template ObjectTemplate(const std::string& name) { return Template::Find("Objects/" + name); }

// Just the first link is used. The reference points into the record, so it lasts no longer than
// the record does.
const std::string& FirstLink(const std::string& id, const LayerObject& record) {
  if (record.JoinObjectsIDs.empty()) Refuse("object \"{}\" is joined to nothing", id);
  return record.JoinObjectsIDs.front();
}

}  // namespace

void GameManager::DoInit(const Level& level, int levelNumber) {
  // This comes before the objects are made, because Instance() throws until a system has been
  // initialized.
  grouppedResourceObjectsSystem_->Initialize();
  // Set before the event and before the objects are placed, since PlaceObject() reads the number
  // to choose the camp.
  levelNumber_ = levelNumber;
  Log::Info("level number changed to {}", levelNumber);
  OnLevelNumberChanged();
  LevelTime = level.TotalTime;
  LevelStar1 = level.Time1;
  LevelStar2 = level.Time2;
  LevelStar3 = level.Time3;
  Bonus(LevelBonus::Kind::Resource).Need = level.ResourceBonus;
  Bonus(LevelBonus::Kind::Speed).Need = level.SpeedBonus;
  Bonus(LevelBonus::Kind::Worker).Need = level.WorkerBonus;
  Bonus(LevelBonus::Kind::Work).Need = level.WorkBonus;

  // The order is roads, then objects, then links: objects are joined to path points by id, so the
  // points must be there first.
  BuildGraph(level.Paths());
  for (const auto& [id, record] : level.Objects()) PlaceObject(id, record);
  // Checked before play can begin, because the worker checks and the settling of characters use
  // the camp without testing for null.
  if (!campObject()) Refuse("the level has no camp");
  // Linking waits until every record has been placed, so an object can find another that came
  // later in the level.
  for (BaseInObject* object : GetAllObjects()) object->Link();
  // AnyTorchExist has its final value only after the loop over the records, so the fog is decided
  // here.
  for (SceneObject* fog : fogObjects_) fog->SetActive(AnyTorchExist);

  using enum Resource::Types;
  // The starting stock is a gift and not a delivery, hence the false.
  AddResources({{Food, level.StartFood},
                {Stone, level.StartStone},
                {Wood, level.StartWood},
                {Gold, level.StartGold},
                {Gem, level.StartGem}},
               false);
  LevelTaskController::I().OnTaskComplete.Subscribe(this, &GameManager::OnTaskComplete);
  // Releases the SettleCharacter() routines, which wait for this flag.
  inited_ = true;
  FindRivers();
  OnTimeChanged(0);
}

void GameManager::BuildGraph(const PathGraph& roads) {
  // All points are made before any joint, since a joint looks up both its ends and refuses an
  // unknown one.
  for (const PathPoint& point : roads.Points)
    if (!PointNodes.emplace(point.ID, graph.MakeNode(point.Position)).second)
      Refuse("path point \"{}\" is there twice", point.ID);
  for (const PathJoint& joint : roads.Joints)
    graph.AddNode(RequirePoint(joint.Point1ID, joint.ID), RequirePoint(joint.Point2ID, joint.ID));
}

// The strict form of GetPointNode(): a missing point stops the build with an error that names the
// record which asked for it.
Node* GameManager::RequirePoint(const std::string& pointID, const std::string& user) const {
  Node* node = GetPointNode(pointID);
  if (!node) Refuse("\"{}\" names the path point \"{}\", which is not there", user, pointID);
  return node;
}

// Turns one record into a graph node and what stands on it. Characters are handed to a routine and
// return early, so they get no entry in ObjectsOnID; anything else is spawned, linked by its type
// and registered.
void GameManager::PlaceObject(const std::string& id, const LayerObject& record) {
  Node* node = graph.MakeNode(record.Position);
  // Marks the object's own node as occupied, apart from the path points it is joined to.
  node->IsFree = false;
  for (const std::string& point : record.PointIDs) graph.AddNode(node, RequirePoint(point, id));

  std::string name = LowerCase(record.Name);
  for (const char* marker : {"jason", "vozer", "worker"}) {
    if (!Contains(name, marker)) continue;
    // A character stands on the first of its special points and not on the node made above.
    const NodePath homes = GetPointNodes(record.SpecialPointsID);
    if (homes.empty()) Refuse("\"{}\" has no path point to stand on", id);
    StartRoutine(SettleCharacter(marker, homes.front()));
    return;
  }
  AnyTorchExist = AnyTorchExist || Contains(name, "torch");
  // With the booster running, level 3 keeps "tent01" and level 4 starts with "tent02".
  if (name == "tent01" && levelNumber_ > kLastLevelWithSmallCamp &&
      GameBonusesManager::I().BonuseIsActive(GameBonus::GameBonusTypes::TwoWorkers))
    name = "tent02";

  BaseInObject* object = Spawn(name, node, record.Position, &record);
  // This cast is what makes the static_cast in LinkBuilding() valid.
  if (dynamic_cast<BuildObject*>(object))
    LinkBuilding(id, record, object);
  else
    LinkObject(id, record, object);
  AddObject(object);
  if (!ObjectsOnID.emplace(id, object).second) Refuse("object \"{}\" is there twice", id);
}

void GameManager::LinkBuilding(const std::string& id, const LayerObject& record, BaseInObject* object) {
  // The controller lives on a scene object of its own, so it can outlast the building it points
  // to. The two refer to each other, and both pointers must be kept in step when the building is
  // replaced.
  auto& controller = SceneObject::Create("BuildObjectController, " + id).Add<BuildObjectController>();
  controller.Flip = record.Flip;
  controller.BaseBuildObject = static_cast<BuildObject*>(object);
  controller.BaseBuildObject->buildObjectController = &controller;

  if (dynamic_cast<ProductionBuildObject*>(object)) {
    if (record.JoinObjectsIDs.empty())
      Refuse("{}: Для добывающих зданий требуется joined drop placement!!!", id);
    // The first joined object is taken as the drop point; further links are not used.
    controller.DropPointID = record.JoinObjectsIDs.front();
    ProductionBuildsControllers.push_back(&controller);
  } else if (dynamic_cast<PortalObject*>(object)) {
    PortalControllers.push_back(&controller);
  } else if (dynamic_cast<PortObject*>(object)) {
    // These are the port's out-points, which FindRivers() reads back from CustomData. Ids that
    // name no point are dropped.
    controller.CustomData = GetPointNodes(record.SpecialPointsID);
    PortControllers.push_back(&controller);
  } else if (dynamic_cast<TorchObject*>(object)) {
    TorchControllers.push_back(&controller);
  } else if (dynamic_cast<CampObject*>(object)) {
    mainTentController_ = &controller;
  }
}

void GameManager::LinkObject(const std::string& id, const LayerObject& record, BaseInObject* object) {
  if (auto* lever = dynamic_cast<SwitchObject*>(object)) {
    lever->BridgeID = FirstLink(id, record);
  } else if (auto* key = dynamic_cast<KeyObject*>(object)) {
    key->GateID = FirstLink(id, record);
  } else if (auto* button = dynamic_cast<ButtonObject*>(object)) {
    button->GateID = FirstLink(id, record);
    if (button->RequiredResources.empty()) Refuse("button \"{}\" has no cost", id);
    // Counted before this button joins the list, or it would find itself. Of two buttons with one
    // tag, the first placed asks for Duduze and the second for Vozer.
    const bool second = std::ranges::count(ButtonObjects, button->ButtonTag, &ButtonObject::ButtonTag) > 0;
    // Replaces the first entry of the cost alone, which is why an empty cost is refused above.
    button->RequiredResources[0] = {second ? Resource::Types::Vozer : Resource::Types::Duduze, 1};
    ButtonObjects.push_back(button);
  } else if (auto* shrine = dynamic_cast<CredenceObject*>(object)) {
    shrine->OnCredenceStateChanged.Subscribe(this, &GameManager::OnCredenceStateChanged);
    CredenceObjects.push_back(shrine);
  }
}

// The marker is taken by value because the routine goes on after PlaceObject() has returned; a
// reference would then point to a string that is gone.
Routine GameManager::SettleCharacter(std::string marker, Node* node) {
  // The camp's record may come after the character's, so nothing is spawned until the whole level
  // is built.
  co_await Until([this] { return inited_; });
  auto& home = Template::Named("Objects/characterHomeObject")
                   .Make<CharacterHomeObject>(&ParentObjects(), node->Position);
  home.node = node;
  if (marker == "jason")
    campObject()->SpawnJason(&home);
  else if (marker == "vozer")
    campObject()->SpawnVozer(&home);
  else
    campObject()->SpawnWorker(&home);
}

// A river is any way between two ports that passes no other object. It leaves a port by an out-point, so an
// open road between two ports of one island stays dry.
void GameManager::FindRivers() {
  std::unordered_set<const Node*> shore;
  for (const BuildObjectController* port : PortControllers) {
    NodePath around = port->BaseBuildObject->node->IncidentNodes();
    // Suppose a port touches A, B and C, and C is its out-point: C is erased, and A and B become
    // shore. A port that touches none of its out-points adds no shore.
    if (std::erase_if(around, [&](Node* node) { return std::ranges::count(port->CustomData, node) > 0; }))
      shore.insert(around.begin(), around.end());
  }
  // Other ports may be passed on the way, but other objects and shore nodes may not.
  const auto navigable = [&](Node* node) {
    return IsPort(node) || (!IsObject(node) && !shore.contains(node));
  };
  const std::vector<PortObject*> ports = Ports();
  // Takes each pair of ports once: three ports give 1-0, 2-0 and 2-1. Ways may overlap, since the
  // set keeps a node once, and the ports themselves are not marked as river.
  for (size_t a = 0; a < ports.size(); ++a)
    for (size_t b = 0; b < a; ++b)
      for (const Node* node : AstarAlgorithm::NodesBetween(ports[a]->node, ports[b]->node, navigable))
        if (!IsPort(node)) riverNodes_.insert(node);
}

SceneObject& GameManager::ParentObjects() {
  // Created on first use, so it also works for a caller that comes before any object has been
  // spawned.
  if (!parentObjects_) parentObjects_ = &SceneObject::Create("Objects");
  return *parentObjects_;
}

// Makes an object from its template without registering it; AddObject() is left to the caller. A
// null `record` means an object that is not from the level data, which is then never flipped.
BaseInObject* GameManager::Spawn(const std::string& fullKey, Node* node, Vec2 position,
                                 const LayerObject* record) {
  const Template source = ObjectTemplate(fullKey);
  if (!source) Refuse("there is no object template \"{}\"", fullKey);
  // Made inactive so that node, record, flip and subscriptions are in place before SetActive()
  // below wakes it.
  SceneObject& made = source.InstantiateInactive(&ParentObjects());
  // The lowercase name is used later: PortalMirrors() pairs portals by it, and the permanent
  // market bonus matches its beginning.
  made.SetName(LowerCase(fullKey));
  made.SetPosition(position);
  auto& object = made.Require<BaseInObject>();
  object.node = node;
  if (record) object.layerObject = *record;
  object.Flip = record && record->Flip;
  // A scale of -1 along x mirrors the picture and leaves its height alone.
  if (object.Flip) made.SetScale({-1, 1});
  object.OnClick.Subscribe(&InputUserHandler(), &OverseerController::OnClickObject);
  object.OnDestroyed.Subscribe(this, &GameManager::OnObjectDestroyed);
  made.SetActive(true);
  return &object;
}

// The new object takes over the node, position and record of `baseObject`, flip included. The old
// object is neither removed nor changed here.
BaseInObject* GameManager::SpawnObject(const std::string& fullKey, BaseInObject* baseObject) {
  return Spawn(fullKey, baseObject->node, baseObject->Object().Position(), &baseObject->layerObject);
}

BaseInObject* GameManager::SpawnObject(const std::string& fullKey, Node* node) {
  // Testing for the template first turns a missing one into null, where Spawn() would throw.
  return ObjectTemplate(fullKey) ? Spawn(fullKey, node, node->Position, nullptr) : nullptr;
}

BaseInObject* GameManager::SpawnObjectItem(Resource::Types type, int upgrade, Vec2 position, Node* from,
                                           Node* node) {
  if (!node) {
    // The new point is also entered in PointNodes under a fresh id, so GetPointNode() can find it
    // like a point from the level.
    node = PointNodes[NewId()] = graph.MakeNode(position);
    graph.AddNode(from, node);
  }
  node->IsFree = false;
  // The upgrade is padded to two digits, so 1 gives a key ending in "01", in the same form as
  // "tent01".
  BaseInObject* item = Spawn(fmt::format("{}{:02}", EnumName(type), upgrade), node, position, nullptr);
  AddObject(item);
  return item;
}

void GameManager::Abandon() {
  inited_ = false;
  // Characters may still be waiting for the build to finish; their routines are stopped before the
  // objects go.
  StopRoutines();
  // The controllers are not created under ParentObjects(), so destroying its children would miss
  // them.
  for (BuildObjectController* controller : World::I().FindAll<BuildObjectController>())
    controller->Object().Destroy();
  ParentObjects().DestroyChildren();
}
