/*
 * Staffs orders from the crew lists that GameResourceManager holds. GetFreeCharacters picks heroes
 * and spare workers first and then hires while FreeCapacity lasts; a worker that reaches stage
 * Free is struck off and destroyed, which leaves its place to a new hire. Stranded workers wait in
 * BlockedCharacters until FreeStrandedWorkers finds them a path, and their arrival raises the
 * limit that MaxCharacters adds up. The row of heads shows that limit and how much of it is free.
 */
#include "objects/buildings/camp_object.h"

#include "level/base_character.h"
#include "level/game_manager.h"
#include "level/game_resource_manager.h"
#include "level/overseer_controller.h"
#include "platform/ui/image.h"

using Stages = BaseCharacter::Stages;

namespace {

constexpr float kFirstRescueDelay = 0.3f;
constexpr float kHeadSpacing = 40;

// Characters outlive each level of the camp, so what they tell it is subscribed in their own name.
void OnStageChange(BaseCharacter* worker) {
  if (worker->Stage() != Stages::Free) return;
  // SpawnFakeWorker does not enter its figure in this list, so for a fake worker the erase finds
  // nothing and just the object goes.
  std::erase(GameResourceManager::I().Characters, worker);
  worker->Object().Destroy();
}

void OnArrivalToHomeBlockedWorker(BaseCharacter* worker) {
  if (worker->Stage() != Stages::Free) return;
  ++GameResourceManager::I().UnblockedCharacters;
  GameManager::I().DoResourcesChanged();
}

void SpawnHero(BaseCharacter*& hero, const Template& prefab, Resource::Types type, Vec2 position,
               BaseInObject* home) {
  // With the slot filled, a second spawn changes nothing, not even the hero's home.
  if (hero) return;
  hero = &prefab.Make<BaseCharacter>(nullptr, position);
  hero->Home = home;
  hero->OnStageChandeg.Subscribe(hero, [type](BaseCharacter* who) {
    const Stages stage = who->Stage();
    const bool resting = stage == Stages::Ready || stage == Stages::Free || stage == Stages::FreeReady;
    GameResourceManager::I().SetResources(type, resting ? 1 : 0);
  });
  hero->SetStage(Stages::Ready);
}

bool IsSpare(const BaseCharacter* worker) {
  // A worker on the way home with an empty backpack can be turned round for a new order; one that
  // still carries something cannot.
  return worker->Stage() == Stages::FreeReady ||
         (worker->Stage() == Stages::Returning && worker->Backpack.empty());
}

}  // namespace

void CampObject::Describe(Fields& fields) {
  BuildObject::Describe(fields);
  FIELDS(countCharacters, startPositionHeads, happyPoints);
  FIELDS(workerPrefab, fakeWorkerPrefab, jasonPrefab, vozerPrefab, workerHeadPrefab);
  FIELDS(workerHeadAvailableSprite, workerHeadUnavailableSprite);
}

void CampObject::OnStart() {
  BuildObject::OnStart();
  GameManager::I().OnObjectDestroyedEvent.Subscribe(this, &CampObject::FreeStrandedWorkers);
  CallAfter(kFirstRescueDelay, [this] { FreeStrandedWorkers(); });
  UpdateWorkerIcons();
}

void CampObject::OnRemove() {
  BuildObject::OnRemove();
  // The heads hang on the canvas and not on the camp's own object, so they have to be removed
  // separately.
  if (Alive(workerHeadContainer_)) workerHeadContainer_->Destroy();
}

int CampObject::MaxCharacters() const {
  const GameResourceManager& crew = GameResourceManager::I();
  return countCharacters + crew.UnblockedCharacters + crew.AdditionalCharacters;
}

int CampObject::BusyCharacters() {
  // Spare workers count as free although they are still out. With one worker on a job, one in
  // FreeReady and one returning empty, the result is 1.
  return static_cast<int>(std::ranges::count_if(
      GameResourceManager::I().Characters,
      [](const BaseCharacter* worker) { return worker->Stage() != Stages::Free && !IsSpare(worker); }));
}

std::vector<BaseCharacter*> CampObject::GetFreeCharacters(int countWorkers, const ResourceList& needResources,
                                                          bool duduze, bool vozer) {
  GameResourceManager& crew = GameResourceManager::I();
  // Heroes go in first, and countWorkers does not limit them. Spare workers then fill the list up
  // to the count, and new ones are hired for the rest while there is capacity. For a count of 3
  // with one hero and one spare worker, one more is hired if a place is free.
  std::vector<BaseCharacter*> chosen;
  const auto ask = [&](BaseCharacter* hero, Resource::Types type) {
    if (hero && hero->IsIdle() && GameResourceManager::GetCountResource(type, needResources) > 0)
      chosen.push_back(hero);
  };
  if (!duduze) ask(crew.Jason, Resource::Types::Duduze);
  if (!vozer) ask(crew.Vozer, Resource::Types::Vozer);
  for (BaseCharacter* worker : crew.Characters)
    if (IsSpare(worker) && std::ssize(chosen) < countWorkers) chosen.push_back(worker);
  while (std::ssize(chosen) < countWorkers && FreeCapacity() > 0) chosen.push_back(Hire());
  return chosen;
}

BaseCharacter* CampObject::MakeWorker(const Template& prefab, Vec2 position) {
  auto* worker = &prefab.Make<BaseCharacter>(nullptr, position);
  worker->Home = this;
  worker->OnStageChandeg.Subscribe(worker, OnStageChange);
  return worker;
}

BaseCharacter* CampObject::Hire() {
  BaseCharacter* worker = MakeWorker(workerPrefab, WorkPoints.at(0)->WorldPosition());
  GameResourceManager::I().Characters.push_back(worker);
  // In stage Ready a worker is neither Free nor spare, so BusyCharacters counts it and the hiring
  // loop uses up capacity.
  worker->SetStage(Stages::Ready);
  return worker;
}

void CampObject::SpawnJason(BaseInObject* jasonHome) {
  SpawnHero(GameResourceManager::I().Jason, jasonPrefab, Resource::Types::Duduze, jasonHome->Position(),
            jasonHome);
}

void CampObject::SpawnVozer(BaseInObject* vozerHome) {
  SpawnHero(GameResourceManager::I().Vozer, vozerPrefab, Resource::Types::Vozer, vozerHome->Position(),
            vozerHome);
}

void CampObject::SpawnVozer(Vec2 position) {
  SpawnHero(GameResourceManager::I().Vozer, vozerPrefab, Resource::Types::Vozer, position, nullptr);
}

void CampObject::SpawnWorker(BaseInObject* workerHome) {
  BaseCharacter* worker = MakeWorker(workerPrefab, workerHome->Position());
  worker->LastPassedNode = workerHome->node;
  worker->OnStageChandeg.Subscribe(&GameResourceManager::I(), OnArrivalToHomeBlockedWorker);
  // Being in this list and not in Characters, the worker is passed over by BusyCharacters and
  // GetFreeCharacters.
  GameResourceManager::I().BlockedCharacters.push_back(worker);
}

void CampObject::SpawnFakeWorker(Vec2 position, Node* from) {
  BaseCharacter* worker = MakeWorker(fakeWorkerPrefab, position);
  worker->LastPassedNode = from;
  worker->MoveToHome(this, OverseerController::GetPathForCharacter(from, node));
}

void CampObject::FreeStrandedWorkers() {
  std::vector<BaseCharacter*>& stranded = GameResourceManager::I().BlockedCharacters;
  // The loop runs over a copy because workers that have a path are erased from the original on the
  // way.
  for (BaseCharacter* worker : std::vector(stranded)) {
    NodePath path = OverseerController::GetPathForCharacter(worker->LastPassedNode, node);
    if (path.empty()) continue;
    std::erase(stranded, worker);
    worker->MoveToHome(this, std::move(path));
  }
}

// Fills the list up to the limit: with 4 places and one worker already listed, three are made and
// released. Those already listed are left as they are.
void CampObject::ReleaseWorkers() {
  while (std::ssize(GameResourceManager::I().Characters) < MaxCharacters()) Hire()->Release();
}

Vec2 CampObject::GetHappyPoint() {
  // With two points, successive calls give the first, the second, then the first again. The empty
  // case is split off because a remainder by zero is undefined.
  return happyPoints.empty() ? Position()
                             : Object().ToWorld() * happyPoints[usedHappyPoints_++ % happyPoints.size()];
}

void CampObject::UpdateWorkerIcons() {
  if (!IsAlive()) return;
  if (!workerHeadContainer_) {
    workerHeadContainer_ = &SceneObject::Create("WorkerHeadContainer", GameManager::I().Canvas2D);
    workerHeadContainer_->SetWorldPosition(Position() + Vec2(0, startPositionHeads.y));
  }
  // This has to stay a reference: the filling loop below ends because the size it sees grows with
  // each new head.
  const std::vector<SceneObject*>& heads = workerHeadContainer_->Children();
  const int places = MaxCharacters();
  while (std::ssize(heads) < places) workerHeadPrefab.Instantiate(workerHeadContainer_);
  for (int i = 0; SceneObject * head : heads) {
    head->SetActive(i < places);
    // Centres the row on the container: three places give -40, 0 and 40, two give -20 and 20.
    head->SetPosition({kHeadSpacing * static_cast<float>(2 * i - places + 1) / 2, 0});
    // The counter moves on here, so the lines that use i for this head must stay above.
    head->Require<Image>().sprite =
        i++ < FreeCapacity() ? workerHeadAvailableSprite : workerHeadUnavailableSprite;
  }
}
