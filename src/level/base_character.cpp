/*
 * Carries a character through an order and home again. MoveToObject starts WorkingCoroutine, which
 * walks the path, takes a work point, lets the target do its work and calls GoHome;
 * WalkCloseToHome then hands over the Backpack and reports to OverseerController. SetStage is
 * where stage_ changes, and the animator flags and listeners follow it. Orders and returns pass
 * through SetOff, which stops the running routines first. Animation events act on cachedObject_,
 * the object last reached, because Target already names the home on the way back.
 */
#include "level/base_character.h"

#include "foundation/resource_manager.h"
#include "foundation/utils.h"
#include "level/game_manager.h"
#include "level/level_task_ping_controller.h"
#include "level/overseer_controller.h"
#include "objects/buildings/camp_object.h"
#include "objects/buildings/port_object.h"
#include "objects/buildings/portal_object.h"
#include "objects/gates/button_object.h"
#include "objects/trade/market_place_object.h"
#include "platform/anim/animator.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "progress/game_bonuses_manager.h"
#include "progress/slot_utils.h"
#include "shell/audio_wrapper.h"

namespace {

constexpr float kSpeedBonusFactor = 2;
constexpr float kBoosterFactor = 1.1f;
constexpr float kDigEffectDelay = 0.1f;
constexpr int kBiggestLoadPicture = 3;
constexpr float kLaneWidth = 24;  // Between the lanes of two who are sent together.
constexpr const char* kDuduzeAttacks[] = {"jason_attack01", "jason_attack02", "jason_attack03"};

// The object, if it is one that is dug for.
BaseResourceObject* DugObject(BaseInObject* object) {
  return object && object->ActionStage == WorkPose::Dig ? dynamic_cast<BaseResourceObject*>(object) : nullptr;
}

}  // namespace

void BaseCharacter::Describe(Fields& fields) {
  FIELDS(Type, IsFake, speed_, resourceIconPrefab_, offsetResourceIcon_, triggerPointEffect_, shadow_,
         boatEffect_);
  ACTION(OnCutAnimationEvent);
  ACTION(OnMineAnimationEvent);
  ACTION(OnBuildAnimationEvent);
  ACTION(OnAttackAnimatonEvent);
  ACTION(OnStartDigAnimationEvent);
  ACTION(OnEndDigAnimationEvent);
}

void BaseCharacter::OnCreate() {
  animator_ = &Object().Require<Animator>();
  // The animator's events are passed by name to the character's own object, where the actions
  // listed in Describe answer them.
  animator_->OnEvent.Subscribe(this, [this](const std::string& name) { Object().Send(name); });
}

void BaseCharacter::OnRemove() { DropResourceIcon(); }

void BaseCharacter::SetPose(const char* flag, bool value) {
  // A flag that this character's animator lacks is skipped, so SetStage can serve every type with
  // one list of poses.
  if (animator_->HasParameter(flag)) animator_->SetBool(flag, value);
}

void BaseCharacter::SetStage(Stages stage) {
  const auto doing = [&](WorkPose pose) {
    return stage == Stages::Working && Target && Target->ActionStage == pose;
  };
  SetPose("Run", stage == Stages::InWay || stage == Stages::Returning);
  SetPose("Dig", doing(WorkPose::Dig));
  SetPose("Cut", doing(WorkPose::Cut));
  // An attacking worker takes the mining pose as well as the attack flag.
  SetPose("Mine", doing(WorkPose::Mine) || (doing(WorkPose::Attack) && Type == Types::Worker));
  SetPose("Build", doing(WorkPose::Build));
  SetPose("Attack", doing(WorkPose::Attack));
  // The Backpack must be filled before the stage becomes Returning, or the character walks home
  // without the carrying pose.
  SetPose("Carry", stage == Stages::Returning && !Backpack.empty());
  stage_ = stage;
  // Listeners are told after stage_ is set, so Stage() and IsIdle() already give them the new
  // answer.
  OnStageChandeg(this);
  GameManager::I().campObject()->UpdateWorkerIcons();
}

bool BaseCharacter::IsIdle() const {
  // On the way home it is idle only with empty hands; a loaded one must deliver first. Ready, Free
  // and FreeReady count as idle.
  return stage_ == Stages::Returning ? Backpack.empty()
                                     : stage_ != Stages::InWay && stage_ != Stages::Working;
}

float BaseCharacter::Speed() const {
  // The factors multiply: a speed_ of 5 with a prize value of 1 and both bonuses active gives 5 *
  // 2 * 1.1 = 11.
  float speed = speed_ * SlotUtils::GetSlotPrizeValue(SlotPrizeType::Boots);
  if (GameManager::I().SpeedBonusActive()) speed *= kSpeedBonusFactor;
  if (GameBonusesManager::I().BonuseIsActive(GameBonus::GameBonusTypes::CharacterMoveSpeed))
    speed *= kBoosterFactor;
  return speed;
}

void BaseCharacter::SetBoatEquiped(bool equiped) {
  boatEquiped_ = equiped;
  SetPose("Boat", equiped);
  shadow_->SetActive(!equiped);
  boatEffect_->SetActive(equiped);
}

BaseInObject* BaseCharacter::HomeObject() const { return Alive(Home) ? Home : GameManager::I().campObject(); }

NodePath BaseCharacter::PathTo(Node* goal) const {
  // A hero who has no home stands wherever she was freed or last walked.
  const bool atHome = (stage_ == Stages::Ready || stage_ == Stages::Free) && Home;
  Node* start = atHome || !LastPassedNode ? HomeObject()->node : LastPassedNode;
  NodePath path = OverseerController::GetPathForCharacter(start, goal);
  // When no way leads from there, the search is tried once more from the object last worked on. An
  // empty result means that neither start reaches the goal.
  if (path.empty() && cachedObject_)
    path = OverseerController::GetPathForCharacter(cachedObject_->node, goal);
  return path;
}

void BaseCharacter::Face(Vec2 direction) {
  constexpr float kDeadZone = 0.25f;
  // A zero vector cannot be normalized, so the character keeps facing as it did.
  if (direction == Vec2(0)) return;
  direction = glm::normalize(direction);
  // Parts within the dead zone count as zero: a direction of (4, 1) normalizes to about (0.97,
  // 0.24) and gives SpeedX 1 and SpeedY 0.
  const auto sign = [](float part) { return part > kDeadZone ? 1.0f : part < -kDeadZone ? -1.0f : 0.0f; };
  Object().SetScale({direction.x > 0 ? 1 : -1, 1});
  animator_->SetFloat("SpeedX", sign(direction.x));
  animator_->SetFloat("SpeedY", sign(direction.y));
}

void BaseCharacter::StepTowards(Vec2 place, float step) {
  if (step > 0) Face(place - Position());
  Object().SetPosition(MoveTowards(Position(), place, step));
  PlaceLoad();
}

void BaseCharacter::PlaceLoad() {
  // The icon is created under Canvas2D, not under the character, so it has to be moved along after
  // every step.
  if (resourceIcon_) resourceIcon_->SetWorldPosition(Position() + offsetResourceIcon_);
}

void BaseCharacter::StandInFront(bool inFront) {
  // A character at y 120 working on a target at y 100 gets order 1; at y 90 it keeps 0.
  Object().Require<SortingGroup>().order =
      inFront && Alive(Target) && Position().y > Target->Position().y ? 1 : 0;
}

Routine BaseCharacter::WalkTo(Vec2 place, float reach) {
  // The distance is tested before the first step, so a place already within reach costs no frame.
  // Speed is asked anew each frame, and a bonus that starts or ends on the way takes effect at
  // once.
  while (glm::distance(Position(), place) >= reach) {
    StepTowards(place, Speed() * Time::Delta());
    co_await NextFrame();
  }
}

// The character is taken to stand at the first node already. Ports and portals act only when the path goes on
// through them, so that a walk which begins or ends beside one does not cross it.
Routine BaseCharacter::Walk(NodePath path) {
  GameManager& game = GameManager::I();
  for (size_t step = 0; step < path.size(); ++step) {
    BaseInObject* object = game.GetObject(path[step]);
    auto* port = dynamic_cast<PortObject*>(object);
    Node* next = step + 1 < path.size() ? path[step + 1] : nullptr;
    // Still in the boat with road ahead, it makes for the port's out point instead of the node and
    // leaves the boat there.
    if (port && next && boatEquiped_) {
      co_await WalkTo(port->GetNearOutPoint(Position())->Position, ERROR_WALK);
      port->UnequipBoat(this, next->Position, next);
    } else if (step > 0) {
      // Off the road's middle by its lane, square to the way it goes; a boat keeps to the stream.
      const Vec2 way = path[step]->Position - path[step - 1]->Position;
      // For a way of (100, 0) the unit vector square to it is (0, 1), so a lane of 24 shifts the
      // goal by (0, 24). A zero way is left out because it cannot be normalized.
      const Vec2 aside =
          boatEquiped_ || way == Vec2(0) ? Vec2(0) : glm::normalize(Vec2(-way.y, way.x)) * lane_;
      co_await WalkTo(path[step]->Position + aside, ERROR_WALK);
    }
    // Noted only once the node is reached, so that PathTo can start from here if the walk is
    // broken off.
    LastPassedNode = path[step];
    if (!next) break;
    if (port && !boatEquiped_ && game.OnRiver(next)) {
      port->EquipBoat(this, next->Position, next);
      // The boat sets out for the next node, so that one already counts as passed.
      LastPassedNode = next;
    } else if (game.PortalExit(path[step]) == next) {
      static_cast<PortalObject*>(game.GetObject(path[step]))->Transfer(this);
    }
  }
}

void BaseCharacter::SetOff(BaseInObject* target, Stages stage) {
  // The old routines stop before anything changes, or two walks would move the character at once.
  // Happy is cleared by hand because SetStage does not touch it.
  StopRoutines();
  Target = target;
  SetPose("Happy", false);
  SetStage(stage);
}

void BaseCharacter::MoveToObject(BaseInObject* target, NodePath path, int rank) {
  SetOff(target, Stages::InWay);
  // The first keeps to the middle, and the others to either side of it in turn, further out by twos.
  const int out = (rank + 1) / 2;
  lane_ = kLaneWidth * static_cast<float>(out) * (rank % 2 == 1 ? 1.0f : -1.0f);
  LevelTaskPingController::I().DisablePin(target);
  if (auto* building = dynamic_cast<BuildObject*>(target))
    LevelTaskPingController::I().DisablePin(building->buildObjectController);
  AudioWrapper::I().PlaySfx("worker_start_walk");
  target->SetCheckmarkActivity(true);
  StartRoutine(WorkingCoroutine(std::move(path)));
}

Routine BaseCharacter::WorkingCoroutine(NodePath path) {
  co_await Walk(std::move(path));
  // With every work point taken, it works from where it stands.
  if (Alive(Target))
    currentWorkPoint_ = Target->GetFirstFreePoint(Position(), !dynamic_cast<CampObject*>(Target));
  if (currentWorkPoint_) co_await WalkTo(currentWorkPoint_->WorldPosition(), ERROR_CLOSE_WALK);
  Target->SetCheckmarkActivity(false);
  // Set before Work, because the animation events that fire during it look for their object here.
  cachedObject_ = Target;
  if (Alive(Target)) co_await Work();
  // This and LeaveWorkPoint need Target to be the object of the order still, so both come before
  // GoHome, which puts the home in its place.
  OverseerController::I().RemoveMeFromOrder(Target);
  LeaveWorkPoint();
  // The last blow may have won the level, and then it is cheering.
  if (stage_ == Stages::Ready) co_return;
  if (Backpack.empty()) {
    // FreeReady counts as idle, so a new order may arrive during the wait; its SetOff then ends
    // this routine before GoHome. After a button there is no wait.
    SetStage(Stages::FreeReady);
    if (!dynamic_cast<ButtonObject*>(Target)) co_await Seconds(DURATION_WAIT);
  }
  // Must stay last: SetOff stops the character's routines, and this is one of them.
  GoHome();
}

Routine BaseCharacter::Work() {
  SetStage(Stages::Working);
  Face(Target->TargetPosition() - Position());
  // By the time the delay is over the work may have ended or been called off, so the stage is
  // checked again before the effect starts.
  CallAfter(kDigEffectDelay, [this] {
    if (stage_ == Stages::Working) OnStartDigAnimationEvent();
  });
  const bool indoors = dynamic_cast<MarketPlaceObject*>(Target);
  if (indoors) GameObjectExtensions::Hide(Object());
  StandInFront(true);
  if (Type == Types::Worker && Target->ActionStage == WorkPose::Dig) AudioWrapper::I().PlaySfx("worker_dig");
  // The callback fills the Backpack while the work is awaited, so the load is known when
  // WorkingCoroutine chooses between waiting and going home.
  co_await Target->Use([this](std::vector<Resource> load) { OnGetResources(std::move(load)); });
  if (indoors) GameObjectExtensions::Show(Object());
  StandInFront(false);
  OnEndBaseAnimationEvent(Target->Object().Position());
}

void BaseCharacter::LeaveWorkPoint() {
  // The pointer is cleared as it is handed over, so a second call frees nothing.
  if (currentWorkPoint_) Target->FreePoint(std::exchange(currentWorkPoint_, nullptr));
}

void BaseCharacter::Recall() {
  // Stopping the routines cuts Work short, so the dig effect and the sorting order are put right
  // here instead.
  if (stage_ == Stages::Working) {
    OnEndDigAnimationEvent();
    StandInFront(false);
  }
  if (stage_ != Stages::Working && stage_ != Stages::InWay) return;
  LeaveWorkPoint();
  GoHome();
}

void BaseCharacter::GoHome() { MoveToHome(HomeObject(), PathTo(HomeObject()->node)); }

void BaseCharacter::MoveToHome(BaseInObject* target, NodePath path) {
  SetOff(target, Stages::Returning);
  StartRoutine(WalkCloseToHome(std::move(path)));
}

Routine BaseCharacter::WalkCloseToHome(NodePath path) {
  co_await Walk(std::move(path));
  // The spot is chosen on the first return and kept for later ones. With no free point it is the
  // position of the home itself.
  if (!homeWorkPoint_) {
    const SceneObject* point = HomeObject()->GetFirstFreePoint(Position(), false);
    homeWorkPoint_ = (point ? *point : HomeObject()->Object()).WorldPosition();
  }
  co_await WalkTo(*homeWorkPoint_, ERROR_CLOSE_WALK);

  // Taking the load out empties the Backpack, so it cannot be delivered twice.
  std::vector<Resource> load = std::exchange(Backpack, {});
  if (GameManager::I().ResourceBonusActive())
    for (Resource& entry : load) ++entry.Count;
  GameManager::I().AddResources(load, true);
  DropResourceIcon();
  // The stage changes before the overseer hears of the arrival, so the character is already idle
  // if it is given another order.
  SetStage(Stages::Free);
  OverseerController::I().OnArriveHome(cachedObject_);
}

void BaseCharacter::OnGetResources(std::vector<Resource> resources) {
  // A new load replaces the old one; nothing is added up.
  Backpack = std::move(resources);
  if (Backpack.empty()) return;
  if (!resourceIcon_)
    resourceIcon_ =
        &resourceIconPrefab_.Instantiate(GameManager::I().Canvas2D, Position() + offsetResourceIcon_);
  const auto [type, count] = Backpack.front();
  // Only the first resource is pictured, with its count held between 1 and 3: a count of 5 ends
  // the sprite name in "03", and 0 ends it in "01".
  resourceIcon_->Require<Image>().sprite = (ResourceManager::I().GetResourceSprite(
      fmt::format("{}{:02}", EnumName(type), std::clamp(count, 1, kBiggestLoadPicture))));
  PlaceLoad();
}

void BaseCharacter::DropResourceIcon() {
  // The icon may have been destroyed along with its canvas. Clearing the pointer makes the next
  // load create a new one.
  if (Alive(resourceIcon_)) resourceIcon_->Destroy();
  resourceIcon_ = nullptr;
}

void BaseCharacter::BeHappy() {
  // Work will not reach its closing steps once the routines stop, so its effect, its sorting order
  // and the hiding in a market place are undone first.
  if (stage_ == Stages::Working) {
    OnEndDigAnimationEvent();
    StandInFront(false);
    if (dynamic_cast<MarketPlaceObject*>(Target)) GameObjectExtensions::Show(Object());
  }
  StopRoutines();
  SetStage(Stages::Ready);
  // Set after StopRoutines and SetStage, and kept until the next SetOff clears it.
  animator_->SetBool("Happy", true);
}

void BaseCharacter::Release() { StartRoutine(RunToHappyPoint()); }

Routine BaseCharacter::RunToHappyPoint() {
  constexpr float kReach = 0.5f;
  constexpr float kStepGrowth = 30;
  const Vec2 spot = GameManager::I().campObject()->GetHappyPoint();
  SetStage(Stages::InWay);
  // The step is a distance per frame that starts at 0 and grows by 30 a second: after half a
  // second it covers 15 units each frame. MoveTowards keeps a long step from passing the spot.
  for (float step = 0; glm::distance(Position(), spot) > kReach; step += kStepGrowth * Time::Delta()) {
    StepTowards(spot, step);
    co_await NextFrame();
  }
  BeHappy();
}

void BaseCharacter::OnCutAnimationEvent() { OnBaseOneShotAnimationEvent("worker_cut"); }
void BaseCharacter::OnMineAnimationEvent() { OnBaseOneShotAnimationEvent("worker_mine"); }
void BaseCharacter::OnBuildAnimationEvent() { OnBaseOneShotAnimationEvent("worker_build"); }

void BaseCharacter::OnAttackAnimatonEvent() {
  // For a Worker the name stays null, and the shared handler then shows the effect without a
  // sound.
  const char* sound = Type == Types::Vozer ? "vozer_attack" : nullptr;
  if (Type == Types::Duduze)
    sound = kDuduzeAttacks[Random::Range(0, static_cast<int>(std::size(kDuduzeAttacks)))];
  OnBaseOneShotAnimationEvent(sound);
}

void BaseCharacter::OnBaseOneShotAnimationEvent(const char* sound) {
  if (!Alive(cachedObject_)) return;
  if (sound) AudioWrapper::I().PlaySfx(sound);
  const bool building = dynamic_cast<BuildObject*>(cachedObject_);
  // Other kinds of object get the sound but no effect.
  if (!building && !dynamic_cast<BaseResourceObject*>(cachedObject_)) return;
  const WorkPose pose = cachedObject_->ActionStage;
  // The last argument is true for any building, and for a resource object unless its pose is Build
  // or Cut: mining passes true and cutting false.
  cachedObject_->PlayOneShotUseEffect(triggerPointEffect_->WorldPosition(), Position(),
                                      building || (pose != WorkPose::Build && pose != WorkPose::Cut));
}

void BaseCharacter::OnStartDigAnimationEvent() {
  if (BaseResourceObject* dug = DugObject(cachedObject_); Alive(dug))
    dug->PlayUseEffect(triggerPointEffect_->WorldPosition(), Position(), false);
}

void BaseCharacter::OnEndDigAnimationEvent() {
  if (BaseResourceObject* dug = DugObject(cachedObject_)) dug->StopUseEffect();
}

void BaseCharacter::OnEndBaseAnimationEvent(Vec2 position) {
  OnEndDigAnimationEvent();
  auto* resource = dynamic_cast<BaseResourceObject*>(cachedObject_);
  // The pickup effect is left out when the object holds no resources.
  if (resource && !resource->Resources.empty()) resource->PlayPickupEffect(position);
}
