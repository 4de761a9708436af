#pragma once

#include "data/game_bonus.h"
#include "foundation/singleton.h"
#include "platform/scene/template.h"

class GameBonusElement;

// The row of running boosters, on the maps and in a level.
class GameBonusesUIManager : public LocalSingletonBehaviour<GameBonusesUIManager> {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { UpdateBonuses(); }
  void OnUpdate() override;

  // Gives every running booster an icon.
  void UpdateBonuses();
  // Null when that kind has no icon.
  GameBonusElement* GetBonusElement(GameBonus::GameBonusTypes type) const;

 private:
  void Expire(const GameBonusElement& item);

  Template gameBonusElementTemplate;
  Template bonusOverEffectTemplate;
  SceneObject* elementContainer = nullptr;
  std::vector<GameBonusElement*> items;
};
