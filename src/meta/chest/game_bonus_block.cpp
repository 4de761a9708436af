/*
 * Keeps the row of stars on the map's chest in step with the progress and leads from a full chest
 * into the chest game. At start it shows the last known count, then waits for progress events: new
 * stars fly in one after another, and each landing passes its own count to OnStarAppear. The lit
 * star sprites are themselves the count, so whatever changes them also decides whether a tap is
 * accepted. A tap with all stars lit resets the panel, draws the prize, opens the window and flies
 * the chests over, in that order.
 */
#include "meta/chest/game_bonus_block.h"

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "foundation/windows/window_manager.h"
#include "meta/chest/flying_elements.h"
#include "meta/chest/game_bonus_panel.h"
#include "meta/map/map_manager.h"
#include "meta/map/pins.h"
#include "platform/ui/image.h"
#include "progress/game_bonuses_progress_manager.h"
#include "shell/audio_wrapper.h"

namespace {

constexpr std::string_view kHintWindow = "PanelTakePrizeHint";
constexpr float kHintTime = 7;
constexpr float kChestInterval = 0.2f;
constexpr int kFull = GameBonusesProgressManager::kChestStars;
// Each star rings a little higher than the one before.
constexpr float kPitchStep = 0.125f;

// Null when this map has no pin for the level; AnimateFillStars then lights the stars without a
// flight.
const UILevel* FindPin(int levelNumber) {
  const auto& pins = MapManager::I().Levels();
  const auto found = std::ranges::find(pins, levelNumber, &UILevel::NumberLevel);
  return found == pins.end() ? nullptr : *found;
}

void CloseHint() {
  if (ZMT_WindowManager::I().IsOpenOrOpening(kHintWindow)) ZMT_WindowManager::I().Close(kHintWindow);
}

}  // namespace

void GameBonusBlock::Describe(Fields& fields) {
  FIELDS(openChestObject, closeChestObject, activeStarSprite, unactiveStarSprite, stars);
  FIELDS(flyingChestElementTemplate, flyingStarElementTemplate, starLandedEffect, flyingStarsParent);
  ACTION(OnClick);
}

void GameBonusBlock::OnStart() {
  auto& progress = GameBonusesProgressManager::I();
  progress.OnCleared.Subscribe(this, &GameBonusBlock::ClearStars);
  progress.OnStarsToShow.Subscribe(this, [this](int filled, int count, int levelNumber) {
    StartRoutine(AnimateFillStars(filled, count, levelNumber, GameBonusesProgressManager::kStarInterval));
  });
  OnStarAppear(progress.LastCountStars, false);
}

void GameBonusBlock::OnStarAppear(int countNowStars, bool canDecrease) {
  // Flights overlap, so a lower count may arrive late and is dropped unless the caller allows it:
  // if star 4 lands after star 5, the row stays at five. ClearStars passes true, or the row could
  // not be emptied.
  if (!canDecrease && countNowStars < CountActiveStars()) return;
  const bool full = countNowStars >= kFull;
  openChestObject->SetActive(full);
  closeChestObject->SetActive(!full);
  UpdateStarImages(countNowStars);
  if (full) OfferTakePrizeHint();
}

void GameBonusBlock::UpdateStarImages(int countNowStars) {
  for (int index = 0; Image * star : stars)
    star->sprite = index++ < countNowStars ? activeStarSprite : unactiveStarSprite;
}

int GameBonusBlock::CountActiveStars() const {
  return static_cast<int>(std::ranges::count(stars, activeStarSprite, &Image::sprite));
}

Image* GameBonusBlock::GetFirstUnactiveStar() const {
  // With a full count of five, two lit stars give index 2, and five lit ones give 4 instead of
  // running past the end.
  return GetStar(std::min(CountActiveStars(), kFull - 1));
}

void GameBonusBlock::OfferTakePrizeHint() {
  // With tutorials off the flag stays unset, so the hint can still come once they are on.
  if (!PlayerProfileManager::I().Settings().TutorialsEnabled() || UserData::I().TakePrizeHintShowed()) return;
  UserData::I().SetTakePrizeHintStatus(true);
  ZMT_WindowManager::I().OpenModal(kHintWindow);
  StartRoutine(HideTakePrizeHintWithDelay(kHintTime));
}

Routine GameBonusBlock::HideTakePrizeHintWithDelay(float delay) {
  // A tap on the chest may close the hint within this time, which is why CloseHint looks whether
  // the window is still there.
  co_await Seconds(delay);
  CloseHint();
}

Routine GameBonusBlock::AnimateFillStars(int alreadyFilledStars, int countNewStars, int levelNumber,
                                         float delayBetweenStars) {
  const UILevel* pin = FindPin(levelNumber);
  if (!pin) co_return OnStarAppear(alreadyFilledStars + countNewStars, false);
  for (int i = 0; i < countNewStars; ++i) {
    // A pin with three stars serves the indices 0, 1 and 2, and further stars start from its last
    // one.
    const auto* source = pin->Stars()[std::min<std::size_t>(i, pin->Stars().size() - 1)];
    // Not awaited, so the next star leaves after the delay even while this one is in the air.
    StartRoutine(FlyAndDestroy(source->Object().WorldPosition(), alreadyFilledStars + i));
    co_await Seconds(delayBetweenStars);
  }
}

Routine GameBonusBlock::FlyAndDestroy(Vec2 from, int slot) {
  SceneObject& target = GetStar(slot)->Object();
  auto& star = flyingStarElementTemplate.Make<FlyingStarElement>(flyingStarsParent, from);
  co_await star.DoFly(from, &target);
  star.Object().Destroy();
  starLandedEffect.Instantiate(flyingStarsParent, target.WorldPosition());
  // Slot 0 plays at pitch 1 and slot 4 at 1.5.
  AudioWrapper::I().PlaySfx("reward_landed", 1, 1 + kPitchStep * static_cast<float>(slot), Vec2(0));
  if (slot + 1 == kFull) AudioWrapper::I().PlaySfx("chest_open");
  OnStarAppear(slot + 1, false);
}

void GameBonusBlock::OnClick() {
  if (CountActiveStars() < kFull) return;
  CloseHint();
  auto& game = ZMT_WindowManager::I().Panel<GameBonusPanel>();
  // Must come before Deal, which leaves the last prize untouched when the chest is empty.
  game.Reset();
  {
    // Used up and paid out in one save, so that leaving before the pick costs neither the stars nor the
    // prize.
    const UserData::OneSave save;
    GameBonusesProgressManager::I().ClearOnUse();
    game.Deal();
  }
  ZMT_WindowManager::I().OpenModal("GameBonusPanel", [this] { StartRoutine(AnimateChests(kChestInterval)); });
}

Routine GameBonusBlock::AnimateChests(float delayBetweenChests) {
  auto& panel = ZMT_WindowManager::I().Panel<GameBonusPanel>();
  // The closed chest gives the starting point and size even while the open one is shown in its
  // place.
  const Vec2 from = closeChestObject->WorldPosition();
  std::vector<SceneObject*> flyers;
  std::vector<RoutineHandle> flights;
  for (const GameBonusPanelChest* chest : panel.Chests()) {
    auto& flyer = flyingChestElementTemplate.Make<FlyingChestElement>(panel.flyingChestParent, from);
    SceneObject& target = chest->Object();
    flyers.push_back(&flyer.Object());
    flights.push_back(
        StartRoutine(flyer.DoFly(from, &target, closeChestObject->RectSize(), target.RectSize())));
    AudioWrapper::I().PlaySfx("reward_whoosh");
    co_await Seconds(delayBetweenChests);
  }
  // The panel's own chests stay hidden until the last flight ends. Flyers that land earlier hold
  // their places until then, and all are removed together just before the real chests appear.
  for (const RoutineHandle& flight : flights) co_await flight;
  for (SceneObject* flyer : flyers) flyer->Destroy();
  panel.SetActiveChests(true);
  panel.SetActiveTitle(true);
}
