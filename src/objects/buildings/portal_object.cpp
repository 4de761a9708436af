/*
 * Links two portals so that building one opens both. OnStart joins their nodes in the graph,
 * Transfer moves a character to the mirror's position, and OnUpgrade raises the mirror along with
 * this portal. The mirror is reached through its controller, whose BaseBuildObject is the object
 * of the current level, so a swap on the other side does not leave a stale pointer.
 */
#include "objects/buildings/portal_object.h"

#include "foundation/notification_center.h"
#include "level/base_character.h"
#include "level/game_manager.h"
#include "objects/buildings/build_object_controller.h"
#include "platform/log.h"

namespace {
// Portals that are open from the start make no show of it.
constexpr float kQuietStart = 3;
}  // namespace

void PortalObject::Describe(Fields& fields) {
  PassageBuilding::Describe(fields);
  FIELDS(activateVfx);
}

void PortalObject::Link() {
  PassageBuilding::Link();
  if (const std::optional<std::string> fault = PairingFault()) Log::Warning("{}", *fault);
}

std::optional<std::string> PortalObject::PairingFault() const {
  const size_t mirrors = GameManager::I().PortalMirrors(buildObjectController).size();
  // A wrong count is logged and does not refuse the level.
  if (mirrors == 1) return std::nullopt;
  return fmt::format("{} has {} mirrors instead of one, so it {}", NameAndPlace(), mirrors,
                     mirrors == 0 ? "stays alone" : "joins the first");
}

// The edge is there from the start; it cannot be walked until both nodes are free.
void PortalObject::OnStart() {
  PassageBuilding::OnStart();
  if (const PortalObject* mirror = Mirror()) GameManager::I().graph.AddNode(node, mirror->node);
}

PortalObject* PortalObject::Mirror() const {
  GameManager::I().Portals();
  return MirrorPortalController ? dynamic_cast<PortalObject*>(MirrorPortalController->BaseBuildObject)
                                : nullptr;
}

void PortalObject::Transfer(BaseCharacter* gnome) const {
  if (const PortalObject* mirror = Mirror()) gnome->Object().SetPosition(mirror->Position());
}

void PortalObject::OnUpgrade(int upgrade) {
  // Looked up before OnSuccessUpgrade, which has this object replaced.
  PortalObject* mirror = Mirror();
  NotificationCenter::DefaultCenter().PostNotification(this, "OnPortalActivated");
  PlaySound("portal_opened");
  ReportTask(KeyAction);
  AdvanceAward("award_builder");
  OnSuccessUpgrade(upgrade);
  // SetUpgrade raises the mirror's event directly and does not pass through its OnUpgrade, so the
  // call cannot bounce back. A mirror that already has the level is left alone.
  if (mirror && mirror->Upgrade < upgrade) mirror->SetUpgrade(upgrade);
}

void PortalObject::OnOpened() {
  if (GameManager::I().PassedTime() > kQuietStart) PlayEffect(activateVfx, Position());
}
