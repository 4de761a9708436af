#pragma once

#include "platform/scene/component.h"
#include "progress/slot_utils.h"

class Image;
class Particles;
class SlotTempStar;
class Text;

// The track of one tool in the slot scene: its stars, its bar towards the next star, and what it gives.
class SlotPrizeProgressItem : public Component {
 public:
  static constexpr int INCREMENT_PROGRESS = SlotUtils::kCostStep;
  static constexpr int INCREMENT_LEVEL_BONUS = SlotUtils::kPercentPerLevel;

  static std::string_view SlotPrizeTypeToLocalKey(SlotPrizeType prizeType);

  void Describe(Fields& fields) override;

  // Shows that many points. The effects of a gain play to their end unless the points change again.
  void UpdateView(int value, bool withEffects);
  int GetCountEmptyStars() const;
  // Its filled picture; the last star's when all are filled.
  SceneObject* GetFirstEmptyStar() const;

  SlotPrizeType PrizeType = SlotPrizeType::Boots;
  // Where won symbols fly to.
  SceneObject* PrizeTarget = nullptr;

 private:
  Routine UpdateWithEffects(SlotUtils::ToolProgress progress);
  void UpdateProgressDesc(int percent);
  static float FillOf(const SlotUtils::ToolProgress& progress);
  void ShowBar(const SlotUtils::ToolProgress& progress);
  void ShowStars(int level);
  void MoveEdgeToFill();

  float barWidth = 575;
  Particles* barEdgeEffect = nullptr;
  Particles* barFillEffect = nullptr;
  Particles* textDescrEffect = nullptr;
  SlotTempStar* tempStar = nullptr;
  Text* progressDescText = nullptr;
  Text* progressValueText = nullptr;
  Image* progressBar = nullptr;
  bool isMinus = false;
  // The first child of each is its filled picture.
  std::vector<SceneObject*> stars;
  int lastLevel = 0;

  int shownPoints_ = 0;
  RoutineHandle effects_;
};
