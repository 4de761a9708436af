#pragma once

#include "foundation/random_block.h"
#include "foundation/singleton.h"
#include "meta/slots/slot_prize.h"
#include "platform/scene/template.h"

class Button;
class SlotItem;
class SlotPrizeProgressItem;
class Text;
class TweenComponent;

// The slot machine. A spin costs a gem and runs through the phases of SpinIteration; the outcome is chosen
// when the braking ends. A prize is in the profile as soon as the reels stop, and shown once it has flown; a
// visit that ends before then gives the gem back.
class SlotsManager : public LocalSingletonBehaviour<SlotsManager> {
 public:
  enum class SpinIteration { Ready, Acceleration, Work, Brake, Finish };

  static constexpr int kPrizeAmount = 3;

  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(Starting()); }
  void OnUpdate() override;

  void Spin();
  void Skip();
  void Close();
  // Cheats: free spins with a set outcome.
  void SpinWithPrize(SlotPrizeType prize);
  void SpinWithLose();

  SpinIteration Iteration() const { return spinIteration; }
  // No spin runs, no prize is on its way, and the stop button of a lost spin has gone.
  bool IsIdle() const { return spinIteration == SpinIteration::Ready && !win && !settling_; }
  // The symbols on the centre line, from the choice of the outcome until the next spin.
  const std::vector<SlotPrize*>& EndItems() const { return endItems; }

  void UpdateGemCount(bool incomeEffect, bool onlyAddEffect);
  void LoadData(bool withEffects);
  // Both are null when there is none.
  SlotPrizeProgressItem* GetProgressItem(SlotPrizeType prizeType) const;
  const SlotPrizeTemplate* GetPrizeTemplate(SlotPrizeType type) const;
  static bool IsLeftPrizeFly(SlotPrizeType prizeType) { return prizeType < SlotPrizeType::Sword; }
  // The time until the next income.
  static std::string GetTimeFormat();
  static void OpenSlotsHintPanel();

 protected:
  void DoDestroy() override;

 private:
  Routine Starting();
  void BeginSpin();
  void Enter(SpinIteration phase, float clock = 0);
  bool CanSkip() const;
  void Turn(float reelSpeed);
  void RunOut();
  void ChooseOutcome();
  bool AnyItemPassed() const;
  void SetItemsInSlots();
  Routine HandlePrize(SlotPrizeType prizeType);
  RoutineHandle SendCopy(const SlotPrize& symbol);

  void ShowIncome();
  Routine FlyIncome();
  void ShowGems();
  void UpdateSpinButton();
  void UpdateSkipButton();

  Template slotPrizeTemplate;
  SceneObject* canvas = nullptr;
  Particles* gemCountEffect = nullptr;
  Particles* addGemCountEffect = nullptr;
  SceneObject* incomeGemIcon = nullptr;
  SceneObject* gemCountIcon = nullptr;
  SceneObject* incomePanel = nullptr;
  SceneObject* maxValuePanel = nullptr;
  SlotTempGem* tempGem = nullptr;
  Text* incomeText = nullptr;
  Button* spinButton = nullptr;
  Button* skipButton = nullptr;
  Text* gemCountText = nullptr;
  std::vector<SlotPrizeProgressItem*> slotPrizeProgressItems;
  std::vector<SlotPrizeTemplate> PrizeTemplates;
  std::vector<SlotItem*> slots;
  float speed = 3000;
  float minSpeed = 600;
  float accelerationDuration = 0.5f;
  float spinDuration = 1;
  float brakeDuration = 1;
  std::vector<TweenComponent*> tweeners;
  // For the scene's own flourishes.
  Event<> onSpin, onWin;

  RandomBlock<bool> random;
  SpinIteration spinIteration = SpinIteration::Ready;
  float timeDown = 0;
  float currentSpeed = 0;
  // From the choice of a winning outcome until its prize has arrived.
  bool win = false;
  std::vector<SlotPrize*> endItems;
  SlotPrizeType mustPrizeType = SlotPrizeType::Boots;
  bool mustWin = false;
  bool mustLose = false;
  // A lost spin's stop button is still shown.
  bool settling_ = false;
  // This spin is the profile's first, which always wins.
  bool firstSpin_ = false;
  int shownGems_ = 0;
};
