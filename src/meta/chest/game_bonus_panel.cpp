/*
 * Runs the chest game from the player's pick to the closing of the window. Reset and Deal come
 * first and fix the outcome in lastPrize, so OnClick only chooses between the winning and the
 * empty show. Both shows are routines that open the other chests, wait, slide the chests away and
 * close the window. A win adds the flight of the prize and a card that a tap can cut short. The
 * flags chestSelected and readyToSkip keep a second tap from starting anything twice.
 */
#include "meta/chest/game_bonus_panel.h"

#include "foundation/windows/window_manager.h"
#include "hud/boosters/game_bonus_element.h"
#include "meta/chest/flying_elements.h"
#include "meta/map/map_manager.h"
#include "platform/anim/particles.h"
#include "platform/anim/tween_components.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "progress/game_bonuses_manager.h"
#include "shell/audio_wrapper.h"

namespace {

constexpr std::string_view kWindow = "GameBonusPanel";
constexpr Color kOpenChestColor{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kLidTime = 0.1f;
constexpr float kLookTime = 2;
constexpr float kSlideTime = 0.5f;
constexpr float kShowTime = 7;
constexpr float kRiseSpeed = 300;
constexpr float kDropSpeed = 1500;
constexpr Vec2 kDroppedSize{100, 100};

}  // namespace

void GameBonusPanelChest::Describe(Fields& fields) {
  FIELDS(emptyEffect, openChestSprite, closeChestSprite, chestImage, fakePrizeImage, slide);
}

void GameBonusPanelChest::Reset() {
  emptyEffect->Object().SetActive(false);
  SetOpenState(false);
  SetActiveFakePrize({});
  Object().SetActive(false);
  slide->ResetToBeginning();
  // Left disabled, so that the chest stays put until SlideAway.
  slide->SetEnabled(false);
}

// Only the height changes; x is kept, so the chests stay side by side.
void GameBonusPanelChest::SetPosition(float pos) { Object().SetPosition({Object().Position().x, pos}); }

void GameBonusPanelChest::SetOpenState(bool isOpen) {
  chestImage->sprite = isOpen ? openChestSprite : closeChestSprite;
  chestImage->color = isOpen ? kOpenChestColor : Color();
}

void GameBonusPanelChest::PlayEmptyEffect() {
  emptyEffect->Object().SetActive(true);
  emptyEffect->Play();
}

void GameBonusPanelChest::SetActiveFakePrize(const Sprite& prizeSprite) {
  fakePrizeImage->sprite = prizeSprite;
  fakePrizeImage->Object().SetActive(static_cast<bool>(prizeSprite));
}

void GameBonusPanelChest::SlideAway() { slide->PlayForward(); }

void GameBonusPanel::Describe(Fields& fields) {
  FIELDS(chests, prizeEndPoint, flyingPrize, _finalFlyingPrizePoint, title, prizeDescription,
         normalChestPosition);
  FIELDS(flyingChestParent, prizeCard, emptyNote, onWin, onPrizeShown);
  // The scene's action passes an index, which PickByIndex checks against the list and turns into a
  // chest.
  fields.Action("OnClick", this, &GameBonusPanel::PickByIndex);
}

void GameBonusPanel::Reset() {
  for (GameBonusPanelChest* chest : chests) {
    chest->Reset();
    chest->SetPosition(normalChestPosition);
  }
  flyingPrize->Object().SetActive(false);
  prizeCard->SetActive(false);
  emptyNote->SetActive(false);
  SetActiveTitle(false);
  chestSelected = readyToSkip = false;
  lastPrize.reset();
}

void GameBonusPanel::Deal() {
  GameBonusesManager& bags = GameBonusesManager::I();
  // Without a prize no kind is drawn and lastPrize stays none, which OnClick takes for an empty
  // chest.
  if (!bags.DrawChest()) return;
  lastPrize = bags.DrawPrize();
  MapManager::I().gameBonusesInventoryService->AddAmount(1, *lastPrize);
}

void GameBonusPanel::SetActiveChests(bool value) {
  for (GameBonusPanelChest* chest : chests) chest->Object().SetActive(value);
}

void GameBonusPanel::OnClick(GameBonusPanelChest* chest) {
  // The exchange sets the flag and gives back its old value, so a second tap, on this chest or
  // another, stops here until the next Reset.
  if (std::exchange(chestSelected, true)) return;
  chest->SetPosition(normalChestPosition);
  chest->SetOpenState(true);
  SetActiveTitle(false);
  StartRoutine(lastPrize ? WinChest(chest) : EmptyChest(chest));
}

Routine GameBonusPanel::WinChest(GameBonusPanelChest* chest) {
  const Types won = *lastPrize;
  AudioWrapper::I().PlaySfx("chest_open");
  SceneObject& prize = flyingPrize->Object();
  prize.SetWorldPosition(chest->Object().WorldPosition());
  co_await Seconds(kLidTime);

  // Of the two chests left, one shows a kind other than the one won, and the other is empty.
  OpenOthers(chest, 1, {won});
  flyingPrize->UpdateSprite(won);
  prize.SetActive(true);
  onWin();
  co_await Seconds(kLookTime);

  SlideChestsAway();
  co_await flyingPrize->DoFly(kRiseSpeed, prize.WorldPosition(), prizeEndPoint);
  AudioWrapper::I().PlaySfx("chest_prize");
  prizeDescription->text = GetLocalizedName(won);
  prizeCard->SetActive(true);
  onPrizeShown();
  // Set only now because OnUpdate stops the running routine: an earlier tap would cut off the rise
  // before the card is shown.
  readyToSkip = true;
  co_await Seconds(kShowTime);
  co_await DropPrize();
}

Routine GameBonusPanel::EmptyChest(GameBonusPanelChest* chest) {
  AudioWrapper::I().PlaySfx("chest_empty");
  chest->PlayEmptyEffect();
  // The number is larger than that of the chests left, so each of them shows a prize.
  OpenOthers(chest, chests.size(), {});
  emptyNote->SetActive(true);
  co_await Seconds(kLookTime);
  SlideChestsAway();
  // Together with the look before it, the window closes 2.5 seconds after the other chests open.
  co_await Seconds(kSlideTime);
  ZMT_WindowManager::I().Close(kWindow);
}

void GameBonusPanel::OnUpdate() {
  if (!readyToSkip || !Service<Input>().PointerPressed()) return;
  // The waiting WinChest has to stop first, or it would go on to drop the prize and close the
  // window a second time.
  StopRoutines();
  StartRoutine(DropPrize());
}

Routine GameBonusPanel::DropPrize() {
  // Cleared before the flight, so that a tap cannot stop and restart the drop, whether a tap or
  // the timer led here.
  readyToSkip = false;
  prizeCard->SetActive(false);
  AudioWrapper::I().PlaySfx("reward_whoosh");
  SceneObject& prize = flyingPrize->Object();
  co_await flyingPrize->DoFly(kDropSpeed, prize.WorldPosition(), _finalFlyingPrizePoint, prize.Size(),
                              kDroppedSize);
  AudioWrapper::I().PlaySfx("reward_landed");
  prize.SetActive(false);
  ZMT_WindowManager::I().Close(kWindow);
}

void GameBonusPanel::OpenOthers(const GameBonusPanelChest* picked, std::size_t fakes,
                                std::vector<Types> exceptions) {
  for (std::size_t opened = 0; GameBonusPanelChest * chest : chests) {
    if (chest == picked) continue;
    chest->SetOpenState(true);
    // The picked chest is skipped before the counter moves, so with one fake the first other chest
    // gets it. Each kind shown joins the exceptions, which keeps two fakes from being alike.
    if (opened++ < fakes) {
      exceptions.push_back(GetRandomBonus(exceptions));
      chest->SetActiveFakePrize(GetIconSprite(exceptions.back()));
    } else {
      chest->PlayEmptyEffect();
    }
  }
}

void GameBonusPanel::SlideChestsAway() {
  for (GameBonusPanelChest* chest : chests) chest->SlideAway();
}

GameBonusPanel::Types GameBonusPanel::GetRandomBonus(const std::vector<Types>& exceptions) {
  // Draws again until the kind is not an exception. The exceptions must leave at least one kind
  // below LevelBonusDuration, or the loop never ends.
  for (;;) {
    const auto kind = static_cast<Types>(Random::Range(0, static_cast<int>(Types::LevelBonusDuration)));
    if (std::ranges::count(exceptions, kind) == 0) return kind;
  }
}
