/*
 * Carries one level of a building from order to replacement. OnStart reads the price and duration
 * of the next step, Use waits for the crew and works that time off, and OnUpgrade gives award and
 * score before OnSuccessUpgrade tells the listening controller to put the next level's object in
 * place. Clicks, resource changes and ping checks end in UpdateUpgradeIconState, which sets the
 * badge afresh. A passage also frees its node shortly after it is created at level 1.
 */
#include "objects/buildings/build_object.h"

#include "foundation/resource_manager.h"
#include "foundation/strings.h"
#include "hud/icon_available_upgrade.h"
#include "level/upgrades_manager.h"
#include "progress/slot_utils.h"

namespace {
constexpr int kPointsPerLevel = 50;
constexpr float kOpeningDelay = 0.1f;
}  // namespace

void BuildObject::Describe(Fields& fields) {
  BaseInObject::Describe(fields);
  FIELDS(Upgrade);
  OPTIONAL_FIELDS(iconAvailableUpgradeBar);
}

void BuildObject::OnStart() {
  // An object that cannot be upgraded when this runs gets no cost here and keeps the duration of
  // 3, so SetCanUpgrade has to come first.
  if (const std::optional<PlayerAction> action = CanUpgrade() ? ReadAction(KeyAction) : std::nullopt) {
    SetCost(action->NeedResources);
    buildingDuration_ = action->Duration;
  }
  UpdateUpgradeIconState();
}

void BuildObject::Link() {
  // From level 1 with a maximum of 3 this tries templates 01, 02 and 03, and reads the actions of
  // 01 and 02, since the last has no next step. The std::max keeps the object's own template
  // checked even when its level lies above the maximum.
  for (int level = Upgrade; level <= std::max(Upgrade, MaxUpgrade()); ++level) {
    const Template source = ResourceManager::I().GetObjectPrefab(TemplateName(level));
    if (!source) Refuse(fmt::format("has no template \"{}\"", TemplateName(level)));
    SceneObject& sample = source.InstantiateInactive();
    if (level < MaxUpgrade()) ReadAction(sample.Require<BuildObject>().KeyAction);
    sample.Destroy();
  }
  BaseInObject::Link();
}

std::string BuildObject::Stem() const {
  const std::vector<std::string_view> words = Strings::Split(BuildKey(), "_");
  // The last two characters are cut off as the level number, so three is the shortest word that
  // leaves a stem: "a_b_Camp01" gives "camp".
  if (words.size() < 3 || words[2].size() < 3)
    Refuse(fmt::format("has the bad building key \"{}\"", BuildKey()));
  return LowerCase(words[2].substr(0, words[2].size() - 2));
}

int BuildObject::MaxUpgrade() const { return UpgradesManager::I().GetMaxUpgradeValue(Stem()); }

void BuildObject::SetCanUpgrade(bool canUpgrade) {
  canUpgrade_ = canUpgrade;
  UpdateUpgradeIconState();
}

void BuildObject::UpdateUpgradeIconState() {
  if (!Alive(iconAvailableUpgradeBar)) return;
  iconAvailableUpgradeBar->LevelUpgrade = Upgrade;
  iconAvailableUpgradeBar->SetIsAvailable(EnoughResourcesWithCharacters());
  iconAvailableUpgradeBar->Object().SetActive(OffersUpgrade());
}

void BuildObject::OnResourcesChanged() {
  BaseInObject::OnResourcesChanged();
  UpdateUpgradeIconState();
}

void BuildObject::CheckShouldPing() {
  BaseInObject::CheckShouldPing();
  UpdateUpgradeIconState();
}

void BuildObject::OnPointerClick(const PointerEvent& event) {
  BaseInObject::OnPointerClick(event);
  UpdateUpgradeIconState();
}

std::optional<BaseInObject::Tooltip> BuildObject::GetTooltip() const {
  if (!Available || !CanUpgrade()) return std::nullopt;
  return Tooltip{TitleOf(KeyAction)};
}

float BuildObject::DeltaTimeWork() const {
  return BaseInObject::DeltaTimeWork() * SlotUtils::GetSlotPrizeValue(SlotPrizeType::Hammer);
}

Routine BuildObject::Use(Handover) {
  co_await WaitForCrew();
  co_await RunTimer({.duration = buildingDuration_, .bar = WorkBar(buildingDuration_)});
  // A portal may have been built from its other end meanwhile.
  if (CountOff() && IsAlive()) {
    PlayOnEndUse();
    OnUpgrade(Upgrade + 1);
    ResetWork();
  }
}

std::string BuildObject::TaskKey(int upgrade) const {
  // The level replaces the key's last two characters, so "build_mill01" with upgrade 2 becomes
  // "build_mill02".
  return fmt::format("{}{:02}", KeyAction.substr(0, KeyAction.size() - 2), upgrade);
}

// The task comes last: it may end the level, which should find the new building standing.
void BuildObject::OnUpgrade(int upgrade) {
  AdvanceAward("award_builder");
  AddScore(kPointsPerLevel * upgrade);
  OnSuccessUpgrade(upgrade);
  ReportTask(TaskKey(upgrade));
}

void PassageBuilding::OnCreate() {
  LandmarkBuilding::OnCreate();
  if (Upgrade == 1) StartRoutine(IECheckFreeNode());
}

Routine PassageBuilding::IECheckFreeNode() {
  co_await Seconds(kOpeningDelay);
  node->IsFree = true;
  OnDestroyed(node);
  OnOpened();
}
