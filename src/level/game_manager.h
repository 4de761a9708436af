#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/resource.h"
#include "foundation/singleton.h"
#include "level/level_bonus.h"
#include "level/object_registry.h"
#include "level/paths/graph.h"
#include "objects/trade/credence_type.h"

class BuildObjectController;
class ButtonObject;
class CampObject;
class CredenceObject;
class GrouppedResourceObjectsSystem;
class OverseerController;
class PortalObject;
class PortObject;
class ProductionBuildObject;
class TorchObject;
struct LayerObject;
struct Level;
struct PathGraph;

// The level in play: its roads and objects, its clock, score and bonuses, and its start and finish.
class GameManager : public LocalSingletonBehaviour<GameManager>, public ObjectRegistry {
 public:
  // Tells DoFinishLevel() to grade by the clock.
  static constexpr int kStarsByTime = -1;

  void Describe(Fields& fields) override;
  void OnUpdate() override;

  // Builds the level, once. Throws when the record is faulty.
  void DoInit(const Level& level, int levelNumber);
  // Removes what a failed build has left behind.
  void Abandon();
  bool IsInit() const { return inited_; }
  int LevelNumber() const { return levelNumber_; }

  // Objects that appear during play. Only the item is registered here.
  BaseInObject* SpawnObject(const std::string& fullKey, BaseInObject* baseObject);
  // Null when there is no such template.
  BaseInObject* SpawnObject(const std::string& fullKey, Node* node);
  // Without a `node`, a new one is joined to `from`.
  BaseInObject* SpawnObjectItem(Resource::Types type, int upgrade, Vec2 position, Node* from, Node* node);
  SceneObject& ParentObjects();

  Node* GetPointNode(const std::string& pointID) const;
  NodePath GetPointNodes(const std::vector<std::string>& pointIDs) const;
  bool OnRiver(const Node* node) const { return riverNodes_.contains(node); }
  void OnObjectDestroyed(Node* node) { OnObjectDestroyedEvent(node); }
  void StopNoPathPulsationAll();
  static OverseerController& InputUserHandler();

  // The present objects of the special buildings. Asking for the portals also pairs them.
  CampObject* campObject() const;
  std::vector<PortalObject*> Portals();
  // The other portals of the same pair; a level holds exactly one for each.
  std::vector<BuildObjectController*> PortalMirrors(const BuildObjectController* portal) const;
  std::vector<PortObject*> Ports() const;
  std::vector<TorchObject*> Torchs() const;
  std::vector<ProductionBuildObject*> ProductionBuilds() const;
  // The node at the other end of the portal on this one; null when there is none.
  Node* PortalExit(const Node* node);

  CredenceObject* GetCredenceObject(CredenceKind type) const;
  bool CredenceExist(CredenceKind type) const { return GetCredenceObject(type) != nullptr; }
  bool CredenceFired(CredenceKind type) const;
  void ActivateObjectsInPosition(Vec2 pos, float radius);
  bool TorchExistInPosition(Vec2 pos) const;

  // The stock. `action` marks a delivery, as against a refund or a gift.
  void AddResources(const std::vector<Resource>& resources, bool action);
  void TakeResources(const std::vector<Resource>& resources, BaseInObject* baseObject);
  void DoResourcesChanged();
  bool RequiredResourcesExist(const std::vector<Resource>& resources) const;
  bool RequiredResourcesExistMaxCharacters(const std::vector<Resource>& resources) const;
  bool RequiredCharactersExits(const std::vector<Resource>& resources) const;

  int Scores() const { return scores_; }
  void SetScores(int scores);
  void AddScores(Vec2 pos, int additionalScores);
  // What the time that is left is worth.
  int TimeScore() const;
  void AddTimeScore();

  float PassedTime() const { return time_; }
  int StarsByTime() const;
  bool IsPause() const { return isPause_; }
  void SetIsPause(bool isPause);
  void OnPanelStartOkClicked();
  void StartLevel();
  void DoFinishLevel(int stars);
  // Completes the tasks and sets the clock to suit the stars.
  void DoPassLevel(int stars);

  LevelBonus& Bonus(LevelBonus::Kind kind) { return bonuses_[static_cast<size_t>(kind)]; }
  bool ResourceBonusActive() { return Bonus(LevelBonus::Kind::Resource).IsActive(); }
  bool SpeedBonusActive() { return Bonus(LevelBonus::Kind::Speed).IsActive(); }
  bool WorkerBonusActive() { return Bonus(LevelBonus::Kind::Worker).IsActive(); }
  bool WorkBonusActive() { return Bonus(LevelBonus::Kind::Work).IsActive(); }
  void TryActiveBonus(LevelBonus::Kind kind);
  void TryActiveResourceBonus() { TryActiveBonus(LevelBonus::Kind::Resource); }
  void TryActiveSpeedBonus() { TryActiveBonus(LevelBonus::Kind::Speed); }
  void TryActiveWorkerBonus() { TryActiveBonus(LevelBonus::Kind::Worker); }
  void TryActiveWorkBonus() { TryActiveBonus(LevelBonus::Kind::Work); }
  void FillBonuses();
  void AddFillBonusPrecent(float precent);

  Graph graph;
  std::map<std::string, Node*> PointNodes;
  std::vector<BuildObjectController*> PortalControllers, TorchControllers, PortControllers,
      ProductionBuildsControllers;
  std::vector<ButtonObject*> ButtonObjects;
  std::vector<CredenceObject*> CredenceObjects;
  // For marks over level objects, and for the screen.
  SceneObject* Canvas2D = nullptr;
  SceneObject* CanvasUI = nullptr;

  // The length of the time bar, and the most seconds for one, two and three stars.
  float LevelTime = 0, LevelStar1 = 0, LevelStar2 = 0, LevelStar3 = 0;
  bool AnyTorchExist = false;
  bool PanelStartClosed = false;
  bool GameStarted = false;
  bool GameIsEnd = false;
  bool IsFinishPanel = false;

  Event<> OnLevelNumberChanged;
  Event<> OnPanelStartClosed;
  // With the level's number, at the first tap.
  Event<int> OnLevelStarted;
  Event<float> OnTimeChanged;
  Event<const std::vector<Resource>&, bool> OnResourcesAdded;
  // With the cost negated.
  Event<const std::vector<Resource>&, BaseInObject*> OnResourcesTaked;
  Event<const std::vector<Resource>&> OnResourcesChanged;
  Event<bool> OnLevelWasEnd;
  Event<Node*> OnObjectDestroyedEvent;
  // With "Resource", "Speed", "Worker" or "Work". The first comes every frame while that bar is full.
  Event<const std::string&> OnBonusCameAvailable, OnBonusCameActive;
  Event<int> OnScoreChanged;
  // Where points were won, and how many.
  Event<Vec2, int> OnScoreWon;

 private:
  // level_build.cpp
  void BuildGraph(const PathGraph& roads);
  Node* RequirePoint(const std::string& pointID, const std::string& user) const;
  void PlaceObject(const std::string& id, const LayerObject& record);
  BaseInObject* Spawn(const std::string& fullKey, Node* node, Vec2 position, const LayerObject* record);
  void LinkBuilding(const std::string& id, const LayerObject& record, BaseInObject* object);
  void LinkObject(const std::string& id, const LayerObject& record, BaseInObject* object);
  Routine SettleCharacter(std::string marker, Node* node);
  void FindRivers();

  // level_clock.cpp
  Routine TimeGhanger();
  Routine BonusTimer();
  void OnTaskComplete();
  void AddWorkerPlaces(int count);

  void OnCredenceStateChanged(CredenceObject* credenceObject);

  std::vector<SceneObject*> fogObjects_;
  // Where the time score flies from, and to.
  SceneObject* timeBarPoint_ = nullptr;
  SceneObject* scoreRectTransform_ = nullptr;
  GrouppedResourceObjectsSystem* grouppedResourceObjectsSystem_ = nullptr;
  std::array<LevelBonus, LevelBonus::kKinds> bonuses_;
  SceneObject* parentObjects_ = nullptr;
  BuildObjectController* mainTentController_ = nullptr;
  std::unordered_set<const Node*> riverNodes_;
  int levelNumber_ = 0;
  int scores_ = 0;
  float time_ = 0;
  bool isPause_ = true;
  bool inited_ = false;
};
