#pragma once

#include "bake/landscape/land.h"
#include "bake/landscape/survey.h"
#include "bake/landscape/texture.h"

namespace bake {

// Decides where a level's scenery stands: first what its source places, then what the land's <grow> rules
// scatter over the room that is left.
class Planter {
 public:
  Planter(const Land& land, const Survey& survey, int seed);

  void Place(const levels::Feature& scenery);
  void Grow(pugi::xml_node element);
  // What lies flat first, and then the rest from the back to the front.
  void Paint(Image& picture);

 private:
  struct Plant {
    const Sprite* piece;
    Spot foot;
    float scale;
    bool flat = false;

    float Radius() const { return static_cast<float>(-piece->box.x) * scale; }
    float Height() const { return static_cast<float>(-piece->box.y) * scale; }
  };

  struct Rule;

  void Sow(const Rule& rule, Spot foot);
  float Roll() { return Chance(seed_, ++rolls_, 0); }
  bool StandsIn(const std::vector<std::string>& regions, const Plant& plant) const;
  bool HidesNothing(const Plant& plant, float margin) const;
  bool HasRoom(const Plant& plant, float room) const;

  const Land& land_;
  const Survey& survey_;
  const Region& play_;
  Region keptClear_;  // The play and the placed scenery.
  std::vector<Plant> plants_;
  std::vector<Plant> bulky_;
  uint32_t seed_;
  uint32_t rolls_ = 0;
};

}  // namespace bake
