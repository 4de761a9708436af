#pragma once

#include <map>
#include <string>

#include "foundation/singleton.h"

// How high each kind of building may rise in this level.
class UpgradesManager : public LocalSingletonBehaviour<UpgradesManager> {
 public:
  void DoInit(std::map<std::string, int> maxUpgradeValues) {
    maxUpgradeValues_ = std::move(maxUpgradeValues);
  }

  // The key is in lower case. A building that the level does not list gives 0.
  int GetMaxUpgradeValue(const std::string& objectKey) const {
    const auto found = maxUpgradeValues_.find(objectKey);
    return found == maxUpgradeValues_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, int> maxUpgradeValues_;
};
