#pragma once

#include <map>
#include <string>

#include "data/award.h"
#include "foundation/singleton.h"

// Counts the current profile's progress towards the awards. Reports go to a cache, which is written to the
// profile at every scene change and profile switch and when the run ends, and also with each one-time flag
// that guards a report (a level's three stars, a comics read), in the same save as the flag.
class AwardHandler : public GlobalSingletonBehaviour<AwardHandler> {
 public:
  // Throws for a key that has no targets.
  void UpdateAward(const std::string& key, int increaseValue);
  Award& GetAward(const std::string& key);

  // These two answer from the profile, not the cache. Tiers count from 1.
  bool IsUnlocked(const std::string& key, int level) const;
  bool AllAwardsUnlocked() const;

  void SaveAwards();
  // Saves, then forgets.
  void ClearCache();

  // With the key, the tier and its target; once for each tier that a report newly reaches.
  Event<const std::string&, int, int> OnAwardUnlocked;

 protected:
  void DoAwake() override;
  void DoDestroy() override { SaveAwards(); }

 private:
  std::map<std::string, Award> cachedAward;
};
