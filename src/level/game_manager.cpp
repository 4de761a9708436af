/*
 * Answers questions about the level in play and passes on changes to its stock, score and shrines.
 * Buildings are reached through their controllers, whose BaseBuildObject is the present building,
 * so the lists of camp, portals, ports, torches and producers are worked out afresh at every call.
 * Stock changes go to GameResourceManager first and are announced afterwards, so listeners already
 * find the new amounts there. A shrine's change is spread from here to the producers and markets
 * that depend on its kind.
 */
#include "level/game_manager.h"

#include "level/game_resource_manager.h"
#include "level/groupped_resource_objects_system.h"
#include "level/level_task_controller.h"
#include "level/overseer_controller.h"
#include "objects/buildings/build_object_controller.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/port_object.h"
#include "objects/buildings/portal_object.h"
#include "objects/buildings/production_build_object.h"
#include "objects/buildings/torch_object.h"
#include "objects/trade/credence_object.h"
#include "objects/trade/market_place_object.h"
#include "progress/award_handler.h"

namespace {

// The limit is inclusive: a point exactly 500 away from a torch is still within its reach.
constexpr float kTorchReach = 500;

// The kinds that count towards an award and a task, with their part of those keys.
constexpr std::pair<Resource::Types, const char*> kGathered[] = {{Resource::Types::Food, "food"},
                                                                 {Resource::Types::Wood, "wood"},
                                                                 {Resource::Types::Stone, "stone"},
                                                                 {Resource::Types::Gold, "gold"}};

// The end of a building's name tells its level.
constexpr size_t kLevelDigits = 2;

// Picks the controllers whose present building is a T. The cast gives null for a controller
// without a building or with one of another type, and such controllers are left out, so the result
// can be shorter than the input.
template <class T>
std::vector<T*> BuildingsOf(const std::vector<BuildObjectController*>& controllers) {
  std::vector<T*> buildings;
  for (const BuildObjectController* controller : controllers)
    if (auto* building = dynamic_cast<T*>(controller->BaseBuildObject)) buildings.push_back(building);
  return buildings;
}

}  // namespace

void GameManager::Describe(Fields& fields) {
  FIELDS(fogObjects_, Canvas2D, CanvasUI, timeBarPoint_, scoreRectTransform_, grouppedResourceObjectsSystem_);
  // The names are matched to the bonuses by position, so kNames must keep the order of
  // LevelBonus::Kind and have kKinds entries. A swap would load one bonus with the settings of
  // another.
  for (int kind = 0; kind < LevelBonus::kKinds; ++kind) {
    static constexpr const char* kNames[] = {"resourceBonus", "speedBonus", "workerBonus", "workBonus"};
    fields.Field(kNames[kind], bonuses_[kind]);
  }
}

OverseerController& GameManager::InputUserHandler() { return OverseerController::I(); }

Node* GameManager::GetPointNode(const std::string& pointID) const {
  const auto found = PointNodes.find(pointID);
  return found == PointNodes.end() ? nullptr : found->second;
}

// Unknown ids are dropped without notice, so the result can be shorter than the list asked for, or
// empty. Callers that need a point must check for that.
NodePath GameManager::GetPointNodes(const std::vector<std::string>& pointIDs) const {
  NodePath nodes;
  for (const std::string& id : pointIDs)
    if (Node* node = GetPointNode(id)) nodes.push_back(node);
  return nodes;
}

void GameManager::StopNoPathPulsationAll() {
  for (BaseInObject* object : GetAllObjects()) object->StopNoPathPulsate();
}

// Null until a camp has been placed. DoInit() refuses a level without one, so after a finished
// build the controller is there.
CampObject* GameManager::campObject() const {
  return mainTentController_ ? dynamic_cast<CampObject*>(mainTentController_->BaseBuildObject) : nullptr;
}

// The two of a pair share a name but for its level, so they stay a pair while only one has been rebuilt.
std::vector<BuildObjectController*> GameManager::PortalMirrors(const BuildObjectController* portal) const {
  const auto pairName = [](const BuildObjectController* controller) {
    const std::string_view name = controller->BaseBuildObject->Object().Name();
    // For example, "portala01" and "portala02" both shorten to "portala" and so match. The min()
    // keeps a name of fewer than two characters from wrapping the unsigned length round; such a
    // name shortens to nothing.
    return name.substr(0, name.size() - std::min(name.size(), kLevelDigits));
  };
  std::vector<BuildObjectController*> mirrors;
  for (BuildObjectController* other : PortalControllers)
    if (other != portal && pairName(other) == pairName(portal)) mirrors.push_back(other);
  return mirrors;
}

// Besides listing the portals, this stores the first mirror found in each of them. A portal
// without a mirror keeps whatever MirrorPortalController it had.
std::vector<PortalObject*> GameManager::Portals() {
  const auto portals = BuildingsOf<PortalObject>(PortalControllers);
  for (PortalObject* portal : portals) {
    const auto mirrors = PortalMirrors(portal->buildObjectController);
    if (!mirrors.empty()) portal->MirrorPortalController = mirrors.front();
  }
  return portals;
}

Node* GameManager::PortalExit(const Node* node) {
  const auto* portal = dynamic_cast<PortalObject*>(GetObject(node));
  // Pairing is put off until an exit is first asked for. Portals() writes to the same object that
  // `portal` points to, so the test below sees the new mirror; if there is still none, the answer
  // is null.
  if (portal && !portal->MirrorPortalController) Portals();
  // The exit is read through the mirror's controller and not from a stored building, so it stays
  // right when the building at the other end is replaced.
  return portal && portal->MirrorPortalController ? portal->MirrorPortalController->BaseBuildObject->node
                                                  : nullptr;
}

std::vector<PortObject*> GameManager::Ports() const { return BuildingsOf<PortObject>(PortControllers); }
std::vector<TorchObject*> GameManager::Torchs() const { return BuildingsOf<TorchObject>(TorchControllers); }
std::vector<ProductionBuildObject*> GameManager::ProductionBuilds() const {
  return BuildingsOf<ProductionBuildObject>(ProductionBuildsControllers);
}

// With several shrines of one kind this gives the first in the list. CredenceFired() looks at all
// of them instead, since any one that burns is enough.
CredenceObject* GameManager::GetCredenceObject(CredenceKind type) const {
  const auto found = std::ranges::find(CredenceObjects, type, &CredenceObject::CredenceType);
  return found == CredenceObjects.end() ? nullptr : *found;
}

bool GameManager::CredenceFired(CredenceKind type) const {
  return std::ranges::any_of(CredenceObjects, [&](const CredenceObject* shrine) {
    return shrine->CredenceType == type && shrine->IsFire();
  });
}

// A shrine tells of a change before it makes it.
void GameManager::OnCredenceStateChanged(CredenceObject* shrine) {
  // Because the call comes before the change, a shrine that still burns now is about to go out,
  // and one that does not is about to be lit.
  const bool goingOut = shrine->IsFire();
  const CredenceKind kind = shrine->CredenceType;
  // Producers tied to this kind are blocked when the shrine goes out and released when it is lit.
  for (ProductionBuildObject* producer : ProductionBuilds())
    if (producer->GetCredenceType() == kind) producer->SetIsBlock(goingOut);

  for (MarketPlaceObject* market : ParentObjects().GetAllBelow<MarketPlaceObject>()) {
    if (kind == CredenceKind::Market) market->SetIsBlock(goingOut);
    // The permanent bonus is added on lighting and not taken back on going out. It reaches just
    // the markets whose names begin with the shrine's MarketPermanentBonus.
    const bool forGood = kind == CredenceKind::MarketPermanently && !goingOut &&
                         market->Object().Name().starts_with(shrine->MarketPermanentBonus);
    if (!forGood && kind != CredenceKind::MarketTemporarily) continue;
    // With an amount of 2, a gain of 3 becomes 5 when the shrine is lit. A temporary bonus brings
    // it back to 3 when the shrine goes out.
    for (Resource& gain : market->Resources) gain.Count += shrine->BonusResourcesAmount * (goingOut ? -1 : 1);
  }
}

void GameManager::ActivateObjectsInPosition(Vec2 pos, float radius) {
  for (BaseInObject* object : GetAllObjects()) {
    if (glm::distance(object->Object().Position(), pos) > radius) continue;
    object->Available = true;
    object->OnBecomeAvailableFromTorch();
  }
}

bool GameManager::TorchExistInPosition(Vec2 pos) const {
  return std::ranges::any_of(Torchs(), [&](const TorchObject* torch) {
    // A torch counts only while its Upgrade is exactly 1.
    return torch->Upgrade == 1 && glm::distance(torch->Object().Position(), pos) <= kTorchReach;
  });
}

void GameManager::AddResources(const std::vector<Resource>& resources, bool action) {
  for (const auto& [type, name] : kGathered)
    AwardHandler::I().UpdateAward(std::string("award_") + name,
                                  GameResourceManager::GetCountResource(type, resources));
  GameResourceManager::I().AddResources(resources);
  // Listeners get the list as it was passed in, including any Worker entries, which the stock
  // itself leaves out.
  OnResourcesAdded(resources, action);
  DoResourcesChanged();
}

void GameManager::TakeResources(const std::vector<Resource>& resources, BaseInObject* baseObject) {
  GameResourceManager::I().TakeResources(resources);
  // The full cost is reported, even where the stock held less: a cost of 5 wood is announced as -5
  // though only 3 were there to take.
  OnResourcesTaked(GameResourceManager::ChangeSign(resources), baseObject);
  DoResourcesChanged();
}

// Sends out the whole stock and not the difference. The tasks are updated before the event, and a
// kind with no entry in the stock is passed to them as 0.
void GameManager::DoResourcesChanged() {
  const std::vector<Resource>& stock = GameResourceManager::I().Resources;
  for (const auto& [type, name] : kGathered)
    LevelTaskController::I().UpdateTaskSet(std::string("act_take_") + name,
                                           GameResourceManager::GetCountResource(type, stock));
  OnResourcesChanged(stock);
}

bool GameManager::RequiredResourcesExist(const std::vector<Resource>& resources) const {
  return GameResourceManager::I().RequiredResourcesExist(resources);
}

bool GameManager::RequiredResourcesExistMaxCharacters(const std::vector<Resource>& resources) const {
  return GameResourceManager::I().RequiredResourcesExistMaxCharacters(resources);
}

bool GameManager::RequiredCharactersExits(const std::vector<Resource>& resources) const {
  return GameResourceManager::I().RequiredCharactersExits(resources);
}

void GameManager::SetScores(int scores) {
  scores_ = scores;
  OnScoreChanged(scores_);
}

// The new total is announced before the win. Zero or negative points still go through SetScores()
// but are not announced as won.
void GameManager::AddScores(Vec2 pos, int additionalScores) {
  SetScores(scores_ + additionalScores);
  if (additionalScores > 0) OnScoreWon(pos, additionalScores);
}
