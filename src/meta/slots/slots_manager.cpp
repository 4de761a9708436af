/*
 * Runs a spin from the paid gem to the landed prize. Spin or a cheat calls BeginSpin, and OnUpdate
 * then moves the reels through the phases, with timeDown as the clock of the current one. In
 * Finish, RunOut fixes the outcome, brings the end symbols to the centre line and starts
 * HandlePrize, which pays first and animates afterwards. The phase, win and settling_ together
 * make up IsIdle, which blocks a new spin until that routine is done. The gem counter shows
 * shownGems_, which may lag behind the profile while a gem is flying.
 */
#include "meta/slots/slots_manager.h"

#include "data/saves/player_profile_manager.h"
#include "data/user_data.h"
#include "foundation/fade_manager.h"
#include "foundation/strings.h"
#include "foundation/windows/window_manager.h"
#include "meta/entrance.h"
#include "meta/slots/slot_item.h"
#include "meta/slots/slot_prize_progress_item.h"
#include "platform/anim/particles.h"
#include "platform/anim/tween_components.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/slot_income_manager.h"
#include "shell/audio_wrapper.h"
#include "shell/transition_manager.h"

namespace {

using enum SlotsManager::SpinIteration;

constexpr std::string_view kHintWindow = "PanelSlotsHint";
constexpr int kSpinCost = 1;
constexpr int kWinsPerRound = 4;
constexpr int kLossesPerRound = 6;
// Neighbouring reels of a loss are this many symbols apart, so that no two match.
constexpr int kLossStride = 2;
constexpr float kSwingTime = 0.3f;
constexpr float kIncomeDelay = 0.5f;
// Longer than a tap that was meant for the stop button takes to land once the reels have stopped by
// themselves.
constexpr float kSettleTime = 0.5f;

int Gems() { return UserData::I().GetSlotPrizeValue(SlotPrizeType::Gem); }

}  // namespace

void SlotsManager::Describe(Fields& fields) {
  fields.Field("SlotPrizeTemplate", slotPrizeTemplate);
  FIELDS(canvas, gemCountEffect, addGemCountEffect, incomeGemIcon, gemCountIcon, incomePanel, maxValuePanel);
  FIELDS(tempGem, incomeText, spinButton, skipButton, gemCountText, slotPrizeProgressItems, PrizeTemplates,
         slots);
  FIELDS(speed, minSpeed, accelerationDuration, spinDuration, brakeDuration, tweeners, onSpin, onWin);
  ACTION(Spin);
  ACTION(Skip);
  ACTION(Close);
}

Routine SlotsManager::Starting() {
  FadeManager::I().ForceFadeIn();
  // The template holds ten results, four of them wins; ChooseOutcome draws from it when nothing
  // forces the result.
  random.AddTemplateItem(true, kWinsPerRound);
  random.AddTemplateItem(false, kLossesPerRound);
  if (!PlayerProfileManager::I().GetCurrentProfile()) co_return;

  LoadData(false);
  ShowGems();
  UpdateSpinButton();
  for (SlotItem* reel : slots) reel->SetUp(slotPrizeTemplate);
  // Subscribed after ShowGems, so the first income is compared with a count that is really on
  // show.
  SlotIncomeManager::I().OnIncome.Subscribe(this, [this] { UpdateGemCount(true, false); });
  co_await Entrance::Play(tweeners);

  // The texts may have been loading until now.
  LoadData(false);
  if (!UserData::I().SlotsHintPanelShown()) OpenSlotsHintPanel();
}

void SlotsManager::OpenSlotsHintPanel() { ZMT_WindowManager::I().OpenModal(kHintWindow); }

void SlotsManager::Close() {
  Entrance::Reverse(tweeners);
  TransitionManager::I().LoadMap();
}

void SlotsManager::DoDestroy() {
  // The phase alone decides: once it is Ready the outcome stands and no gem is returned.
  if (spinIteration != Ready) UserData::I().AddSlotPrizeValue(SlotPrizeType::Gem, kSpinCost);
}

void SlotsManager::Spin() {
  if (Gems() < kSpinCost || !IsIdle()) return;
  UserData::I().SubtractSlotPrizeValue(SlotPrizeType::Gem, kSpinCost);
  if (ZMT_WindowManager::I().IsOpenOrOpening(kHintWindow)) ZMT_WindowManager::I().Close(kHintWindow);
  LoadData(false);
  ShowGems();
  BeginSpin();
}

void SlotsManager::SpinWithPrize(SlotPrizeType prize) {
  // Checked before the flags are set, or a call during a spin would change the outcome of the one
  // that is running.
  if (!IsIdle()) return;
  mustPrizeType = prize;
  mustWin = true;
  BeginSpin();
}

void SlotsManager::SpinWithLose() {
  if (!IsIdle()) return;
  mustLose = true;
  BeginSpin();
}

void SlotsManager::BeginSpin() {
  AudioWrapper::I().PlaySfx("slots_start");
  for (SlotItem* reel : slots) reel->SetActiveWinBack(false);
  for (SlotPrize* symbol : endItems) symbol->StopSwing();
  // RunOut takes an empty list as the sign that the outcome is still to be chosen, so it must be
  // cleared for each spin.
  endItems.clear();
  // A stop before the first turn then runs out at minSpeed and not at the speed left from the last
  // spin.
  currentSpeed = 0;
  Enter(Acceleration);
  // Comes after Enter because both buttons depend on the phase.
  UpdateSpinButton();
  onSpin();
}

void SlotsManager::Skip() {
  // The reels go straight to the run-out, keeping the speed they have reached.
  if (CanSkip()) Enter(Finish);
}

bool SlotsManager::CanSkip() const { return spinIteration != Ready && spinIteration != Finish; }

void SlotsManager::Enter(SpinIteration phase, float clock) {
  spinIteration = phase;
  timeDown = clock;
}

void SlotsManager::OnUpdate() {
  ShowIncome();
  switch (spinIteration) {
    case Ready:
      break;
    case Acceleration:
      // The frame that changes the phase does not turn the reels. Checking before dividing also
      // lets a duration of zero pass straight on.
      if (timeDown >= accelerationDuration) return Enter(Work, spinDuration);
      // Rises evenly from 0: with a speed of 3000 over 0.5 seconds, the reels turn at 1500 after
      // 0.25 seconds.
      Turn(timeDown / accelerationDuration * speed);
      timeDown += Time::Delta();
      break;
    case Work:
      // This phase counts down from spinDuration, while acceleration and braking count up from 0.
      if (timeDown <= 0) return Enter(Brake);
      Turn(currentSpeed);
      timeDown -= Time::Delta();
      break;
    case Brake:
      if (timeDown >= brakeDuration) return Enter(Finish);
      // The floor keeps the reels moving to the end: with the default values, 0.9 seconds into
      // braking would give 300, so 600 is used.
      Turn(std::max(minSpeed, (1 - timeDown / brakeDuration) * speed));
      timeDown += Time::Delta();
      break;
    case Finish:
      RunOut();
      break;
  }
}

void SlotsManager::Turn(float reelSpeed) {
  currentSpeed = reelSpeed;
  for (SlotItem* reel : slots) reel->DoSpinStep(currentSpeed * Time::Delta());
}

void SlotsManager::RunOut() {
  if (endItems.empty()) ChooseOutcome();
  // Never past the centre line: in a long frame the end symbols would go round and be drawn anew.
  const float way = endItems.front()->Object().Position().y;
  const float step = std::max(minSpeed, currentSpeed) * Time::Delta();
  // At 3000 a frame of 0.1 seconds asks for 300; if the symbol is 250 above the line, the step is
  // 250 and it lands on 0, which counts as passed.
  for (SlotItem* reel : slots) reel->DoSpinStep(std::min(step, way));
  if (!AnyItemPassed()) return;

  AudioWrapper::I().PlaySfx("slots_stop");
  // The forced outcome holds for one spin only; win keeps the result for HandlePrize.
  mustWin = mustLose = false;
  // Each end symbol is put exactly on the line, and the rest of its reel moves by the same amount.
  SetItemsInSlots();
  Enter(Ready);
  StartRoutine(HandlePrize(endItems.front()->Type()));
}

void SlotsManager::ChooseOutcome() {
  // Spent with the prize it pays, as the reels stop.
  firstSpin_ = UserData::I().FirstSlotsSpin();
  // Comes first and overrides both cheats, since mustWin is tested before mustLose.
  if (firstSpin_) {
    mustWin = true;
    mustPrizeType = SlotPrize::RandomType();
  }
  // A forced outcome stops the evaluation early, so it uses up no result from the random block.
  win = mustWin || (!mustLose && random.Next());
  int symbol = static_cast<int>(mustWin ? mustPrizeType : SlotPrize::RandomType());
  for (const SlotItem* reel : slots) {
    endItems.push_back(reel->GetEndItem());
    endItems.back()->UpdatePrizeType(static_cast<SlotPrizeType>(symbol));
    // A win repeats one symbol on all reels. A loss starting at 5 gives 5, 0, 2 on three reels, as
    // (5 + 2) % 7 is 0; with seven types no symbol repeats within seven reels.
    if (!win) symbol = (symbol + kLossStride) % SlotPrize::kTypeCount;
  }
}

bool SlotsManager::AnyItemPassed() const { return std::ranges::any_of(endItems, SlotItem::ItemPassed); }

void SlotsManager::SetItemsInSlots() {
  for (std::size_t i = 0; i < slots.size(); ++i)
    slots[i]->CorrectItemSlots(-endItems[i]->Object().Position().y);
}

Routine SlotsManager::HandlePrize(SlotPrizeType prizeType) {
  if (win) {
    // Before the show, which the player may leave, and in one save with the sure win that it may spend.
    {
      const UserData::OneSave save;
      if (std::exchange(firstSpin_, false)) UserData::I().SetFirstSlotsSpin(false);
      UserData::I().AddSlotPrizeValue(prizeType, kPrizeAmount);
    }
    AudioWrapper::I().PlaySfx("slots_win");
    for (SlotItem* reel : slots) reel->SetActiveWinBack(true);
    for (SlotPrize* symbol : endItems) symbol->StartSwing();
    onWin();
    co_await Seconds(kSwingTime);

    std::vector<RoutineHandle> flights;
    // All copies start together and are awaited afterwards, so the wait ends when the slowest has
    // landed.
    for (const SlotPrize* symbol : endItems) flights.push_back(SendCopy(*symbol));
    for (const RoutineHandle& flight : flights) co_await flight;

    AudioWrapper::I().PlaySfx("reward_landed");
    if (prizeType == SlotPrizeType::Gem) UpdateGemCount(false, true);
    LoadData(true);
    // Must come before UpdateSpinButton, since IsIdle is false while win is set.
    win = false;
  } else {
    // The stop button stays a moment longer, and takes a tap that came too late to stop the reels.
    settling_ = true;
    co_await Seconds(kSettleTime);
    settling_ = false;
  }
  UpdateSpinButton();
}

RoutineHandle SlotsManager::SendCopy(const SlotPrize& symbol) {
  auto& copy = slotPrizeTemplate.Make<SlotPrize>(canvas, symbol.Object().WorldPosition());
  // The symbol is swinging at this moment, so the copy takes over its angle.
  copy.Object().SetRotation(symbol.Object().Rotation());
  copy.UpdatePrizeType(symbol.Type());
  // A type without a track flies to the gem counter instead, and without the trail effect.
  const SlotPrizeProgressItem* track = GetProgressItem(symbol.Type());
  return StartRoutine(
      copy.DoFly(track ? track->PrizeTarget : gemCountIcon, IsLeftPrizeFly(symbol.Type()), track != nullptr));
}

void SlotsManager::LoadData(bool withEffects) {
  for (SlotPrizeProgressItem* track : slotPrizeProgressItems) {
    track->UpdateView(UserData::I().GetSlotPrizeValue(track->PrizeType), withEffects);
  }
}

SlotPrizeProgressItem* SlotsManager::GetProgressItem(SlotPrizeType prizeType) const {
  const auto found = std::ranges::find(slotPrizeProgressItems, prizeType, &SlotPrizeProgressItem::PrizeType);
  return found == slotPrizeProgressItems.end() ? nullptr : *found;
}

const SlotPrizeTemplate* SlotsManager::GetPrizeTemplate(SlotPrizeType type) const {
  const auto found = std::ranges::find(PrizeTemplates, type, &SlotPrizeTemplate::Type);
  return found == PrizeTemplates.end() ? nullptr : &*found;
}

std::string SlotsManager::GetTimeFormat() {
  const SlotIncomeManager& income = SlotIncomeManager::I();
  // TimeDown is the time already passed: 300 seconds less 60.4 gives 239.6, shown as 240 seconds.
  return Strings::MinutesAndSeconds(
      static_cast<int>(std::nearbyint(income.IncomeDuration() - income.TimeDown())));
}

void SlotsManager::ShowIncome() {
  const bool plenty = static_cast<float>(Gems()) >= SlotIncomeManager::I().MaxValue();
  incomeText->text = GetTimeFormat();
  incomePanel->SetActive(!plenty);
  maxValuePanel->SetActive(plenty);
}

void SlotsManager::UpdateGemCount(bool incomeEffect, bool onlyAddEffect) {
  // The counter keeps its old number until the gem lands. FlyIncome then calls back without
  // incomeEffect, so no second flight starts.
  if (incomeEffect && shownGems_ < Gems()) {
    StartRoutine(FlyIncome());
    return;
  }
  ShowGems();
  if (onlyAddEffect) addGemCountEffect->Play();
  // During a spin or its prize the buttons are left alone, or an income in Finish would hide the
  // stop button early; HandlePrize updates them at the end.
  if (IsIdle()) UpdateSpinButton();
}

Routine SlotsManager::FlyIncome() {
  gemCountEffect->Play();
  co_await Seconds(kIncomeDelay);
  co_await tempGem->DoFly(incomeGemIcon->WorldPosition(), gemCountIcon->WorldPosition(),
                          incomeGemIcon->RectSize(), gemCountIcon->RectSize());
  AudioWrapper::I().PlaySfx("reward_landed");
  UpdateGemCount(false, true);
}

void SlotsManager::ShowGems() {
  shownGems_ = Gems();
  gemCountText->text = fmt::to_string(shownGems_);
}

void SlotsManager::UpdateSpinButton() {
  spinButton->interactable = Gems() >= kSpinCost && IsIdle();
  UpdateSkipButton();
}

void SlotsManager::UpdateSkipButton() { skipButton->Object().SetActive(CanSkip()); }
