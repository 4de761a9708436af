#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/level/layers.h"
#include "data/player_action.h"
#include "level/paths/graph.h"
#include "objects/work_pose.h"
#include "platform/input/pointer.h"
#include "platform/scene/template.h"

class BaseCharacter;
class HudBar;
class SpriteRenderer;
class Text;

using ResourceList = std::vector<Resource>;

// The numbered flag over an object whose order waits in the queue.
class ObjectFlag : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetNumber(int number);

 private:
  Text* queueNumberText = nullptr;
};

// Anything on a level that can be tapped. It has a cost, places where characters stand to work, a routine
// that each of them runs there, and a highlight that tells when it could be ordered.
class BaseInObject : public Component, public PointerHandler {
 public:
  // Hands a character what the work yields.
  using Handover = std::function<void(ResourceList)>;
  // The top, in the world, of the highest bar now shown over it; none while no bar shows.
  std::optional<float> ShownBarTop() const;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnRemove() override;
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

  // Once the whole level is placed, finds the objects and templates that this one depends on. Throws a
  // DataError when one is missing. A missing row of the action table is only logged.
  virtual void Link() {}

  int CountCharacters() const;
  // With the characters who are idle now; once they are all free; the characters alone.
  bool EnoughResources() const;
  bool EnoughResourcesWithCharacters() const;
  bool EnoughCharacters() const;
  virtual bool CanBeUsed() const { return true; }

  // The work. It runs on each character that arrives.
  virtual Routine Use(Handover callback);
  // The progress of work in this frame.
  virtual float DeltaTimeWork() const;
  // Forgets who was sent and who has arrived.
  void ResetWork();

  // The nearest work point that is not taken, or null.
  SceneObject* GetFirstFreePoint(Vec2 position, bool occupy);
  Node* GetFirstFreePointAsNode(Vec2 position, bool occupy);
  void FreePoint(const SceneObject* point);
  bool FreePointExist() const;
  Vec2 Position() const { return Object().Position(); }
  // What a character faces while it works.
  Vec2 TargetPosition() const { return Pivot ? Pivot->WorldPosition() : Position(); }

  void SetCheckmarkActivity(bool value);
  void SetFlagActivity(bool value, int number);
  void UpdateFlag(int number);
  void PlayOnEndUse() { PlayEffect(effectOnEndUse, Position()); }
  virtual void PlayOneShotUseEffect(Vec2 positionUse, Vec2 positionChar, bool checkOrder);

  // The highlight: see availability.cpp.
  virtual void CheckShouldPing();
  void OnBecomeAvailableFromTorch();
  void StartPing();
  void StopPing();
  bool IsPinging() const { return ping_.IsRunning(); }
  void PingNoResource();
  void StartNoPathPulsate(int pulsationCount, float pulsationSpeed);
  void StopNoPathPulsate();

  LayerObject layerObject;
  Node* node = nullptr;
  bool Flip = false;
  std::string KeyAction;
  ResourceList RequiredResources;
  WorkPose ActionStage = WorkPose::Mine;
  // Where panels go, in pixels of the reference screen.
  Vec2 OffsetPanelsTop{0, 60}, OffsetPanelsRight{60, 0}, OffsetPanelsBot{0, -60}, OffsetPanelsLeft{-60, 0};
  SceneObject* Pivot = nullptr;
  std::vector<SceneObject*> WorkPoints;

  // The characters of the present job: sent, arrived, and yet to finish.
  std::vector<BaseCharacter*> SendedCharacters;
  int WaitingWorkers = 0;
  int CountStages = 1;
  int OrderCounts = 0;
  // Whether it takes further orders while one is under way, and how many in all.
  bool MultiplyWorkers = false;
  int MaxMultiplyWorkers = 0;

  // Lit, and not locked by a tutorial.
  bool Available = false;
  bool Clickable = true;
  bool CanPing = true;

  Event<BaseInObject*> OnClick, OnEnter;
  // Raised by every check that finds it ready for an order, not only by the first.
  Event<BaseInObject*> OnBecameAvailable;
  // It was cleared, opened or removed.
  Event<Node*> OnDestroyed;

 protected:
  static constexpr int kPointsPerUnit = 10;

  struct Tooltip {
    std::string title;
    ResourceList income{};
  };
  struct Timer {
    float duration = 0;
    HudBar* bar = nullptr;
    // Whether bonuses and tools speed it up.
    bool isWork = true;
    bool drains = false;
    // Plays the end effect just before the time is up.
    bool endEffect = false;
  };

  // What the action panel says, if anything.
  virtual std::optional<Tooltip> GetTooltip() const { return std::nullopt; }
  virtual bool ShowsTooltipOnTap() const { return true; }
  static std::string TitleOf(std::string_view actionKey);

  // The row of the action table. A missing one is logged, and the object keeps the values of its template.
  std::optional<PlayerAction> ReadAction(const std::string& key);
  void SetCost(ResourceList cost);
  static int Units(const ResourceList& resources);
  // Takes about a quarter off the total, and leaves at least one of each kind.
  static void Discount(ResourceList& cost);

  // The steps that work routines are made of. A job starts when all its characters are there, and the last
  // to count off completes it.
  Routine WaitForCrew();
  Routine RunTimer(Timer timer);
  bool CountOff() { return --CountStages <= 0; }
  void ReportTask(const std::string& key) const;
  void AddScore(int points) const;
  static void AdvanceAward(const std::string& key);
  static void PlaySound(const std::string& name);
  void DisablePin();
  void SetSprite(const Sprite& sprite) const;

  // Bars are made on first use. There is none for a second or less, nor once the object is gone.
  HudBar* WorkBar(float duration);
  HudBar* WorkBar();
  HudBar* Bar(HudBar*& bar, const Template& prefab);
  static bool NeedsBar(float duration) { return duration > 1; }

  // Null without a template. PlayEffect() removes it again.
  static SceneObject* MakeEffect(const Template& prefab, Vec2 position);
  static SceneObject* PlayEffect(const Template& prefab, Vec2 position);
  void SortEffect(const SceneObject& effect, Vec2 positionChar) const;

  // The object that the level file gives this id, which must be a T.
  template <class T>
  T* Linked(const std::string& id) const {
    T* linked = dynamic_cast<T*>(FindObject(id));
    if (!linked) Refuse(fmt::format("is joined to \"{}\", which is no {}", id, TypeName<T>()));
    return linked;
  }
  [[noreturn]] void Refuse(std::string_view problem) const;
  // Its name and place, so that a fault of the level data can be found.
  std::string NameAndPlace() const;

  virtual void OnResourcesChanged();
  void OnObjectDestroyed();
  bool IsInOrder() const;
  // Whether the highlight comes back by itself after a pulse.
  virtual bool ResumesPing() const { return true; }

  Template effectUsePrefab;

 private:
  // A picture of the object, and the copy of it that glows.
  struct Overlay {
    SpriteRenderer* picture;
    SpriteRenderer* glow;
  };

  static BaseInObject* FindObject(const std::string& id);
  SceneObject& MakeMark(const Template& prefab, Vec2 offset);
  void ShowMark(SceneObject*& mark, const Template& prefab, bool shown);

  void InitOverlay();
  void SetOverlayAlpha(float alpha);
  void SetTint(Color tint);
  Routine CheckAvailable();
  Node* StartNode() const;
  bool IsOpenToOrders() const;
  Routine Ping();
  static Routine Pulse(int count, float speed, std::function<void(float)> show);
  Routine NoResourcePing(int pulsationCount, float pulsationSpeed);

  Template flagprefab, checkmarkprefab, workbarprefab, effectOnEndUse;
  Vec2 offsetWorkBar{0};
  bool workPointsForeverFree = false;

  std::vector<bool> occupiedPoints_;
  std::map<const SceneObject*, Node*> workPointNodes_;
  // All that it has put on the level's canvas.
  std::vector<SceneObject*> marks_;
  SceneObject* flag_ = nullptr;
  SceneObject* checkmark_ = nullptr;
  HudBar* workBar_ = nullptr;

  std::vector<Overlay> overlays_;
  RoutineHandle ping_, noResourcePing_, noPathPulsate_;
  bool firstAvailableChecked_ = false;
  bool lastResourceExist_ = false;
  bool lastPathExist_ = false;
};

// ["Wood", 2]
void Read(const Data& data, Resource& resource);
