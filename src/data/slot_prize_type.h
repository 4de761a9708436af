#pragma once

// What the slot machine pays: points for one of six tools, or gems. The names are keys of the profile.
enum class SlotPrizeType { Boots, Axe, Shovel, Sword, Hammer, Pickaxe, Gem };
