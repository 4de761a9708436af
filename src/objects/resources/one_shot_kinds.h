/*
 * Spells out each ending as a constant array of steps, then generates one small OneShotObject
 * class for each entry of a macro list. An entry pairs a class name with an ending, and several
 * kinds may share one. The constructor hands the array and, if given, the picture name to the base
 * class, whose Complete() walks the steps from left to right. The kinds differ in this data alone,
 * so the order inside an array matters as much as its content.
 */
#pragma once

#include "objects/resources/one_shot_object.h"

// The ways in which the work at a one-shot object ends, named after the first kind that ends so.
namespace endings {
using enum OneShotObject::Step;
// OneShotObject keeps only a span, so the arrays need static storage to outlive the objects. In
// each ending Load and Node come before Event, so listeners are told once the gain is handed over
// and the node is free.
inline constexpr std::array kAidHouse{Load, Node, Task, Score, Event, Flag, Pin, Reset, Recheck};
inline constexpr std::array kAppleTree{Load, Node, Picture, Task, Score, Event, Flag, Pin, Reset};
// Remove stands last, since the other steps still work on the object.
inline constexpr std::array kBattery{Load, Node, Task, Score, Event, Pin, Reset, Remove};
inline constexpr std::array kChest{Load, Node, Score, Picture, Task, Event, Flag, Pin, Reset};
inline constexpr std::array kExcavations{Load, Node, Task, Score, Event, Flag, Pin, Reset, Dim};
inline constexpr std::array kFireGate{Load, Node, Task, Score, Event, Flag, Pin, Reset};
inline constexpr std::array kFriksHome{Call, Load, Node, Score, Picture, Task, Event, Flag, Pin, Reset};
// Flag and Recheck run ahead of Event here, so listeners meet an object that already counts as
// used.
inline constexpr std::array kHerbalist{Load, Node, Score, Task, Flag, Recheck, Event, Pin, Reset};
inline constexpr std::array kHouse{Fake, Load, Node, Score, Task, Event, Flag, Pin, Picture, Reset};
inline constexpr std::array kLotus{Load, Node, Dim, Task, Score, Event, Flag, Pin, Reset, Remove};
inline constexpr std::array kPelias{Load, Node, Dim, Task, Score, Event, Flag, Pin, Reset};
inline constexpr std::array kShell{Load, Node, Picture, Task, Score, Event, Flag, Pin, Reset, Recheck};
}  // namespace endings

// Each kind with its ending and, if it has one, the name of its second picture.
#define ONE_SHOT_KINDS(KIND)                            \
  KIND(AidHouseObject, kAidHouse)                       \
  KIND(AppleTreeObject, kAppleTree, "withoutAppleTree") \
  KIND(BatteryObject, kBattery)                         \
  KIND(ChestObject, kChest, "openedSprite")             \
  KIND(CoinDeathObject, kBattery)                       \
  KIND(DemeterHouseObject, kAidHouse)                   \
  KIND(DemeterTempleObject, kAidHouse)                  \
  KIND(DragonHomeObject, kAppleTree, "openedSprite")    \
  KIND(ExcavationsPlaceObject, kExcavations)            \
  KIND(FireGateObject, kFireGate)                       \
  KIND(FriksHomeObject, kFriksHome, "destroyedSprite")  \
  KIND(HerbalistHutObject, kHerbalist)                  \
  KIND(HouseObject, kHouse, "usedHouseSprite")          \
  KIND(LibraryObject, kFireGate)                        \
  KIND(LotusFlowerObject, kLotus)                       \
  KIND(MeteoriteObject, kAppleTree, "emptyCrator")      \
  KIND(MineEntranceObject, kExcavations)                \
  KIND(MoonStoneObject, kLotus)                         \
  KIND(OasisObject, kExcavations)                       \
  KIND(PalaceOfCirceObject, kHerbalist)                 \
  KIND(PeliasHouseObject, kPelias)                      \
  KIND(RiverCampObject, kAidHouse)                      \
  KIND(ShellObject, kShell, "usedSprite")               \
  KIND(StatueObject, kAppleTree, "restoredSprite")      \
  KIND(VolcanoEntrance, kExcavations)                   \
  KIND(WaterLily, kAppleTree, "usedSprite")

// The endings:: prefix binds to the first argument only: ChestObject passes endings::kChest and
// then the plain string "openedSprite".
#define DECLARE_KIND(Kind, ...)                     \
  struct Kind : OneShotObject {                     \
    Kind() : OneShotObject(endings::__VA_ARGS__) {} \
  };
ONE_SHOT_KINDS(DECLARE_KIND)
#undef DECLARE_KIND
