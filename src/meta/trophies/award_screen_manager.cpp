/*
 * Runs the trophy room, where each trophy reports the pointer to the manager, which fills and
 * places one shared panel. On start the manager gives locked trophies the disabled picture and
 * lets the back button enter. The collector trophy is treated apart throughout: it depends on all
 * the other awards and has no count of its own.
 */
#include "meta/trophies/award_screen_manager.h"

#include "meta/entrance.h"
#include "meta/trophies/award_unlock_target.h"
#include "platform/anim/tween_components.h"
#include "platform/gfx/display.h"
#include "platform/io/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/award_handler.h"
#include "progress/award_targets.h"
#include "services/analytics_manager.h"
#include "shell/transition_manager.h"

namespace {

constexpr float kFadeSpeed = 3;
// The shares of the view, at its sides and at its top and bottom, that leave no room for the panel.
constexpr float kSideMargin = 0.2f;
constexpr float kEndMargin = 0.15f;

struct WayBack {
  bool toMap = false;
};

// The preference makes this happen once per device. It is set even when there is no analytics
// manager, and the event is then not sent later.
void NoteFullCollection() {
  if (Preferences::I().Has(AwardScreenManager::AWARDS_UNLOCKED)) return;
  Preferences::I().SetInt(AwardScreenManager::AWARDS_UNLOCKED, 1);
  if (AnalyticsManager* analytics = AnalyticsManager::I()) analytics->AllTrophiesWon();
}

bool IsCollector(const AwardUI& award) { return award.Key() == AwardTargets::kCollectorKey; }

// Levels count from 1, so level 2 reads targets[1]. The range check comes first because a level
// set in the template may not match the table.
int TargetOf(const AwardUI& award) {
  if (IsCollector(award)) return 0;
  const std::span<const int> targets = AwardTargets::GetTargets(award.Key());
  if (award.Level() < 1 || award.Level() > std::ssize(targets))
    throw DataError(fmt::format("{} has no tier {}", award.Key(), award.Level()));
  return targets[static_cast<size_t>(award.Level() - 1)];
}

}  // namespace

void AwardUI::OnPointerEnter(const PointerEvent&) { AwardScreenManager::I().Show(*this); }

void AwardUI::OnPointerExit(const PointerEvent&) { AwardScreenManager::I().Hide(); }

void AwardUI::Init(bool unlocked) {
  if (!unlocked) Object().Require<Image>().sprite = AwardScreenManager::I().DisabledAwardSprite();
}

void PanelAward::Describe(Fields& fields) { FIELDS(title, desc); }

// The side is chosen first, then the height. In a view of 1000 by 600, a trophy at (900, 300) lies
// beyond 800, so the panel's right edge goes 50 to its left, centred on its height.
void PanelAward::Init(const std::string& titleText, const std::string& descText, Vec2 position) {
  title->text = titleText;
  desc->text = descText;

  const Rect view = Service<Display>().View();
  const Vec2 size = Service<Display>().ViewSize();
  Vec2 pivot{0.5f, 0};
  Vec2 offset{0, OFFSET_TOP};
  if (position.x >= (1 - kSideMargin) * size.x) {
    pivot = {1, 0.5f};
    offset = {OFFSET_LEFT, 0};
  } else if (position.x <= kSideMargin * size.x) {
    pivot = {0, 0.5f};
    offset = {OFFSET_RIGHT, 0};
  }
  // The test includes the offset chosen above. In the same view, a trophy at (500, 470) gives 520,
  // which is over 510, so the panel hangs below it. In a corner both choices hold, and the panel
  // sits diagonally.
  if (const float height = position.y + offset.y; height >= (1 - kEndMargin) * size.y) {
    pivot.y = 1;
    offset.y = OFFSET_BOT;
  } else if (height <= kEndMargin * size.y) {
    pivot.y = 0;
    offset.y = OFFSET_TOP;
  }
  Object().SetPivot(pivot);
  Object().SetWorldPosition(view.min + position + offset);
}

bool& AwardScreenManager::IsOpenedFromMap() { return Service<WayBack>().toMap; }

void AwardScreenManager::Describe(Fields& fields) {
  FIELDS(awards, backButton, disabledAwardSprite, panelAward);
  ACTION(OnButtonBackClick);
}

void AwardScreenManager::OnStart() {
  const AwardHandler& handler = AwardHandler::I();
  const bool hasAll = handler.AllAwardsUnlocked();
  for (AwardUI* award : awards)
    award->Init(IsCollector(*award) ? hasAll : handler.IsUnlocked(award->Key(), award->Level()));
  StartRoutine(Entrance::Play({backButton}, kFadeSpeed));
  if (hasAll) NoteFullCollection();
}

void AwardScreenManager::OnButtonBackClick() {
  IsOpenedFromMap() ? TransitionManager::I().LoadMap() : TransitionManager::I().LoadMenu();
}

void AwardScreenManager::Show(const AwardUI& award) {
  const AwardUnlockTarget tier{award.Key(), award.Level(), TargetOf(award)};
  panelAward->Object().SetActive(true);
  // The view's corner is taken off here, and PanelAward::Init() adds it back.
  panelAward->Init(tier.Name(), tier.Description(),
                   award.Object().WorldPosition() - Service<Display>().View().min);
}
