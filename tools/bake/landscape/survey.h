#pragma once

#include <map>
#include <string>

#include "bake/landscape/region.h"
#include "bake/svg.h"
#include "level_source/road_map.h"

namespace bake {

Spot ToSpot(levels::Point place);
Line ToLine(const std::vector<levels::Point>& places);

// The lie of one level's land: its water, terrain and roads as named regions, which docs/lands.md lists.
class Survey {
 public:
  // Throws when a picture line of the source is faulty.
  Survey(const levels::Source& source, const levels::RoadMap& map, const Sheet& art, int seed);

  // Null when the level has no such region.
  const Region* Find(const std::string& name) const;
  bool Covers(const std::string& name, Spot spot, float margin = 0) const;
  // Roads and footpaths.
  const std::vector<Line>& Ways() const { return ways_; }
  const Line& Bridges() const { return bridges_; }
  // How far this level's textures are moved, so that no two levels share a pattern, nor two seeds.
  Spot Drift(float seed) const { return drift_ + seed * Spot(3.7f, 5.3f); }

 private:
  Region Shape(const levels::Feature& feature) const;
  Region Roughened(const Region& region, float amount, float size) const;
  void AddFeature(const levels::Feature& feature);
  void AddFooting(const levels::Feature& scenery, const Sheet& art);
  void AddPlay(const levels::RoadMap& map);
  void SettleWater(const levels::RoadMap& map);
  void DeriveRegions();

  const levels::Source& source_;
  Spot drift_;
  std::map<std::string, Region> regions_;
  std::vector<Line> ways_;
  Line bridges_;
  std::vector<std::pair<Spot, float>> footings_;  // Where scenery needs dry ground, and half its width.
};

}  // namespace bake
