#pragma once

#include <string>

#include "data/text/localization_manager.h"
#include "foundation/resource_manager.h"

// One tier of an award, with the count that wins it.
struct AwardUnlockTarget {
  std::string Name() const { return LocalizationManager::GetLocalizedString(Id() + "_name"); }
  std::string Description() const { return LocalizationManager::Format(Id() + "_desc", Target); }
  Sprite Icon() const { return ResourceManager::I().GetAwardIcon(Id()); }
  std::string Id() const { return fmt::format("{}_{}", Key, Level); }

  std::string Key;
  int Level = 1;
  int Target = 0;
};
