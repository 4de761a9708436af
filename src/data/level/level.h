#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/level/layers.h"
#include "data/level/task.h"

struct LayerContainer {
  // The object layer, the path layer, and then any that the game does not read.
  std::vector<std::shared_ptr<BaseLayer>> Layers;
};

// One level file in memory. A copy has its own times, tasks and stock, and shares the layers.
struct Level {
  // What the first two layers hold. They throw when the layer is missing or of another kind.
  const RecordsById<LayerObject>& Objects() const;
  const PathGraph& Paths() const;

  LayerContainer layerContainer;

  // In seconds: the length of the time bar, and the limits for three, two and one stars.
  float TotalTime = 0;
  float Time3 = 0;
  float Time2 = 0;
  float Time1 = 0;

  std::optional<Task> Task1;
  std::optional<Task> Task2;
  std::optional<Task> Task3;

  // The highest level of each kind of building, such as "sawmill". One that is not listed cannot be built.
  std::map<std::string, int> MaxUpgradeValues;

  int StartFood = 0;
  int StartGold = 0;
  int StartStone = 0;
  int StartWood = 0;
  int StartGem = 0;
  bool GemsIsUsing = false;

  // Which bonus bars the level has.
  bool ResourceBonus = false;
  bool SpeedBonus = false;
  bool WorkerBonus = false;
  bool WorkBonus = false;
};
