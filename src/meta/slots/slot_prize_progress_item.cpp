/*
 * Turns a tool's points into stars, a bar and a description, either at once or as a played
 * sequence. UpdateView is the entry: it splits the points into a level and a remainder, then draws
 * them directly or hands them to UpdateWithEffects. At most one such routine runs, held in
 * effects_, and a change of points stops it. The star pictures themselves record the level on
 * show, and the routine compares the new level with them.
 */
#include "meta/slots/slot_prize_progress_item.h"

#include "data/text/localization_manager.h"
#include "meta/slots/slot_prize.h"
#include "platform/anim/particles.h"
#include "platform/ui/text.h"
#include "shell/audio_wrapper.h"

namespace {

constexpr float kGrowthTime = 1;
constexpr float kFullBarTime = 0.75f;
constexpr float kDescriptionDelay = 0.1f;

SceneObject* FilledPicture(const SceneObject* star) { return star->Children().at(0); }
bool IsEmpty(const SceneObject* star) { return !FilledPicture(star)->IsActiveSelf(); }

}  // namespace

std::string_view SlotPrizeProgressItem::SlotPrizeTypeToLocalKey(SlotPrizeType prizeType) {
  switch (prizeType) {
    case SlotPrizeType::Boots:
      return "slot_boot_desc";
    case SlotPrizeType::Axe:
      return "slot_axe_desc";
    case SlotPrizeType::Shovel:
      return "slot_shovel_desc";
    case SlotPrizeType::Sword:
      return "slot_sword_desc";
    case SlotPrizeType::Hammer:
      return "slot_hammer_desc";
    case SlotPrizeType::Pickaxe:
      return "slot_pick_desc";
    default:
      return "";
  }
}

void SlotPrizeProgressItem::Describe(Fields& fields) {
  FIELDS(PrizeType, PrizeTarget, barWidth, barEdgeEffect, barFillEffect, textDescrEffect, tempStar);
  FIELDS(progressDescText, progressValueText, progressBar, isMinus, stars);
}

void SlotPrizeProgressItem::UpdateView(int value, bool withEffects) {
  // A refresh with unchanged points must not cut off effects that are still playing. The exchange
  // stores the new value in either case.
  if (std::exchange(shownPoints_, value) == value && effects_.IsRunning()) return;
  effects_.Stop();
  // A routine stopped in mid-flight does not get to hide the star, so it is hidden here.
  tempStar->Object().SetActive(false);

  const SlotUtils::ToolProgress progress = SlotUtils::ProgressOf(value);
  // Written before the check for the top level, so a finished track still picks up texts that have
  // loaded since.
  UpdateProgressDesc(progress.level * INCREMENT_LEVEL_BONUS);
  if (progress.level == SlotUtils::kTopLevel && lastLevel == SlotUtils::kTopLevel) return;
  if (withEffects) {
    effects_ = StartRoutine(UpdateWithEffects(progress));
    return;
  }
  ShowStars(progress.level);
  ShowBar(progress);
  lastLevel = progress.level;
}

// The bar grows to what is left over, and a level gained fills it and sends a star up.
Routine SlotPrizeProgressItem::UpdateWithEffects(SlotUtils::ToolProgress progress) {
  const int oldLevel = static_cast<int>(stars.size()) - GetCountEmptyStars();
  const float oldFill = progressBar->fill;
  progressBar->fill = FillOf(progress);
  // After a level gain the remainder can be the smaller one: from 4/5 to 1/10 the fill goes from
  // 0.8 to 0.1. The growth is then skipped and the bar goes straight to full below.
  if (oldFill < progressBar->fill) {
    MoveEdgeToFill();
    barEdgeEffect->Play();
    ShowBar(progress);
    co_await Seconds(kGrowthTime);
  }
  if (progress.level > oldLevel) {
    progressBar->fill = 1;
    MoveEdgeToFill();
    barFillEffect->Play();
    co_await Seconds(kFullBarTime);
    // One star flies even if several levels were gained at once; ShowStars then fills all that are
    // due.
    co_await tempStar->DoFly(barEdgeEffect->Object().WorldPosition(), GetFirstEmptyStar()->WorldPosition());
    AudioWrapper::I().PlaySfx("slots_level");
    ShowStars(progress.level);
    ShowBar(progress);
    co_await Seconds(kDescriptionDelay);
    textDescrEffect->Play();
    UpdateProgressDesc(progress.level * INCREMENT_LEVEL_BONUS);
  }
  // Set only at the end, so a run that was stopped early leaves the old level here and the next
  // UpdateView draws the top level in full.
  lastLevel = progress.level;
}

void SlotPrizeProgressItem::UpdateProgressDesc(int percent) {
  progressDescText->text =
      fmt::format("{} <b><color=#006600>{}{}%",
                  LocalizationManager::GetLocalizedString(SlotPrizeTypeToLocalKey(PrizeType)),
                  isMinus ? '-' : '+', percent);
}

float SlotPrizeProgressItem::FillOf(const SlotUtils::ToolProgress& progress) {
  // The top level has no next star to measure against, so it returns before the division.
  if (progress.level == SlotUtils::kTopLevel) return 1;
  return static_cast<float>(progress.remaining) / static_cast<float>(progress.nextCost);
}

void SlotPrizeProgressItem::ShowBar(const SlotUtils::ToolProgress& progress) {
  progressValueText->text = progress.level == SlotUtils::kTopLevel
                                ? "Max"
                                : fmt::format("{}/{}", progress.remaining, progress.nextCost);
  progressBar->fill = FillOf(progress);
}

void SlotPrizeProgressItem::ShowStars(int level) {
  for (int index = 0; const SceneObject* star : stars) FilledPicture(star)->SetActive(index++ < level);
}

void SlotPrizeProgressItem::MoveEdgeToFill() {
  SceneObject& edge = barEdgeEffect->Object();
  // Reads the fill, so the fill has to be set first: at 0.5 and a width of 575 the edge stands at
  // 287.5.
  edge.SetPosition({progressBar->fill * barWidth, edge.Position().y});
}

int SlotPrizeProgressItem::GetCountEmptyStars() const {
  return static_cast<int>(std::ranges::count_if(stars, IsEmpty));
}

SceneObject* SlotPrizeProgressItem::GetFirstEmptyStar() const {
  const auto empty = std::ranges::find_if(stars, IsEmpty);
  // With all stars filled it falls back on the last one, so the list must not be empty.
  return FilledPicture(empty == stars.end() ? stars.back() : *empty);
}
