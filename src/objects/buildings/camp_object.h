#pragma once

#include "objects/buildings/build_object.h"

// The workers' camp. It sets how many workers there are, makes them when an order needs them and takes them
// back when they come home. It also makes the heroes.
class CampObject : public BuildObject {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnRemove() override;

  int MaxCharacters() const;
  static int BusyCharacters();
  int FreeCapacity() const { return MaxCharacters() - BusyCharacters(); }

  // Whom to send for an order now, which may be fewer than it needs. The flags tell that a hero has been
  // sent.
  std::vector<BaseCharacter*> GetFreeCharacters(int countWorkers, const ResourceList& needResources,
                                                bool duduze, bool vozer);

  void SpawnJason(BaseInObject* jasonHome);
  void SpawnVozer(BaseInObject* vozerHome);
  // With no home of her own.
  void SpawnVozer(Vec2 position);
  // A stranded worker, who waits for a road to the camp.
  void SpawnWorker(BaseInObject* workerHome);
  // A figure that only runs to the camp.
  void SpawnFakeWorker(Vec2 position, Node* from);

  // Sends out those who are at home, to cheer.
  void ReleaseWorkers();
  Vec2 GetHappyPoint();
  void UpdateWorkerIcons();

 private:
  // The step to level 2 is task 01.
  std::string TaskKey(int upgrade) const override { return BuildObject::TaskKey(upgrade - 1); }
  BaseCharacter* MakeWorker(const Template& prefab, Vec2 position);
  BaseCharacter* Hire();
  void FreeStrandedWorkers();

  int countCharacters = 1;
  Vec2 startPositionHeads{0};
  Template workerPrefab, fakeWorkerPrefab, jasonPrefab, vozerPrefab, workerHeadPrefab;
  Sprite workerHeadAvailableSprite, workerHeadUnavailableSprite;
  std::vector<Vec2> happyPoints;

  size_t usedHappyPoints_ = 0;
  SceneObject* workerHeadContainer_ = nullptr;
};
