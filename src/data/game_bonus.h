#pragma once

#include <cstdint>
#include <string>

// A running booster: a timed power-up that counts down in real seconds.
struct GameBonus {
  enum class GameBonusTypes {
    CharacterMoveSpeed,
    CharacterWorkSpeed,
    BuildsCost,
    TwoWorkers,
    Market,
    EnemyCost,
    LevelBonusCooldown,
    LevelBonusDuration,
  };

  static constexpr int kTypeCount = 8;
  static constexpr int BASE_DURATION = 600;
  static constexpr int MAX_DURATION = 1800;

  explicit GameBonus(GameBonusTypes type, int seconds = BASE_DURATION)
      : BonusType(type), TimeDown(seconds), Duration(seconds) {}

  // The text key of a kind's name, such as "game_bonus_market".
  static std::string NameKey(GameBonusTypes type);

  // Extends the booster, to at most MAX_DURATION seconds left.
  void AddDuration(int duration);
  int PassedTime() const { return Duration - TimeDown; }
  bool BonusOver() const { return TimeDown <= 0; }

  bool operator==(const GameBonus&) const = default;

  GameBonusTypes BonusType;
  std::uint64_t UsedTime = 0;  // A date-time of the save format; only carried.
  int TimeDown;                // Seconds left.
  int Duration;                // Seconds granted in all.
};

// How many unstarted boosters of one kind the player holds.
struct GameBonusInventorySlot {
  int Amount = 0;
  GameBonus::GameBonusTypes Type = GameBonus::GameBonusTypes::CharacterMoveSpeed;

  bool operator==(const GameBonusInventorySlot&) const = default;
};
