#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/award.h"
#include "data/game_bonus.h"
#include "data/level_dump_data.h"
#include "data/saves/persistent_object.h"
#include "data/slot_prize_type.h"
#include "foundation/singleton.h"

// The values of the current profile. Every setter writes the profile's file at once, or at the end of a
// OneSave, and logs a failure.
// Without a current profile, getters give their defaults and setters store nothing.
class UserData : public GlobalSingletonBehaviour<UserData> {
 public:
  static constexpr int COUNT_LEVELS_IN_GAME = 60;
  static constexpr int kNormalMode = 0;
  static constexpr int kHardMode = 1;
  static constexpr int kRelaxMode = 2;

  // Levels.
  std::optional<LevelDumpData> GetLevelDump(int levelNumber) const;
  // Keeps the best time and score of all plays, and the stars of this one.
  void SaveLevelDump(int levelNumber, float time, bool passed, int earnedStars, int score);
  // The next level to play, from 1 to 61.
  int GetLastLevelPassed() const;
  bool GetLevel3StarsStatus(int number) const;
  void SaveLevel3StarsStatus(int number, bool is3Stars);
  int GameMode() const;
  void SetGameMode(int mode);

  // The map.
  // The lowest float when none was saved.
  float GetMapCameraPos() const;
  void SaveMapCameraPos(float posX);
  int GetMapLastPassedLevel() const;
  void SaveMapLastPassedLevel(int number);

  // Comics.
  bool ComicsIsShown(int number) const;
  void SetComicsStatus(int number, bool isShown);
  bool GetComicsReadStatus(int number) const;
  void SaveComicsReadStatus(int number, bool isRead);

  // What is shown only once.
  bool GameModePanelShown() const;
  void SetGameModePanelShown(bool shown);
  bool OpenEquipmentPanelShown() const;
  void SetOpenEquipmentPanelShown(bool shown);
  bool SlotsHintPanelShown() const;
  void SetSlotsHintPanelShown(bool shown);
  bool IsRateUsPanelShowed() const;
  void SetIsRateUsPanelShowed(bool showed);
  bool TakePrizeHintShowed() const;
  void SetTakePrizeHintStatus(bool showed);
  bool BonusAppearHintShowed() const;
  void SetBonusAppearHintStatus(bool showed);

  // Awards.
  Award GetAward(const std::string& key) const;
  void SaveAward(const Award& award);

  // The booster chest.
  int GetEarnedStars() const;
  void SetEarnedStars(int value);
  int GetBonusLastLevelPassed() const;
  void SetBonusLastLevelPassed(int value);

  // Boosters. The getters give the profile's own lists and bags, so a change to one is written with the next
  // save. A list that is not stored yet is an empty stand-in, and such a bag is null.
  std::vector<GameBonus>& GetGameBonuses();
  void SetGameBonuses(std::vector<GameBonus> bonuses);
  std::vector<GameBonusInventorySlot>& GetGameBonusesInvertorySlots();
  void SetGameBonusesInvertorySlots(std::vector<GameBonusInventorySlot> slots);
  RandomBlock<GameBonus::GameBonusTypes>* GetPrizeRandomBlock();
  void SetPrizeRandomBlock(RandomBlock<GameBonus::GameBonusTypes> bag);
  RandomBlock<bool>* GetChestRandomBlock();
  void SetChestRandomBlock(RandomBlock<bool> bag);

  // The slot machine: tool points and gems.
  bool FirstSlotsSpin() const;
  void SetFirstSlotsSpin(bool first);
  int GetSlotPrizeValue(SlotPrizeType type) const;
  void SetSlotPrizeValue(SlotPrizeType type, int value);
  void AddSlotPrizeValue(SlotPrizeType type, int value);
  void SubtractSlotPrizeValue(SlotPrizeType type, int value);
  // A cheat: raises every tool to its top level.
  void UpgradeAllSlotPrizes();

  Event<int> OnGameModeChanged;

  // While one lives, the setters write nothing, and its end writes the profile once: values that guard one
  // another, such as a one-time flag and the award counts it guards, reach the file together or not at all.
  class OneSave {
   public:
    OneSave() { ++I().oneSaves_; }
    ~OneSave();
    OneSave(const OneSave&) = delete;
    OneSave& operator=(const OneSave&) = delete;
  };

 private:
  static void Set(std::string_view key, StoredValue value);
  void Write();

  int oneSaves_ = 0;
  bool unwritten_ = false;
  std::vector<GameBonus> unstoredBonuses_;
  std::vector<GameBonusInventorySlot> unstoredSlots_;
};
